// The eleven information pages: title, ordering, credits, the rules with pictures
// of their tiles, and the maker's other games, leafed through from the main menu.
#pragma once

#include <cstdint>

constexpr int INFO_PAGES = 11;
constexpr int INFO_TEXT_LINES = 104;

// One line of page text. x 0 centres the line in its half; y and x are relative to
// the page half's top-left corner (virtual screen row 200).
struct InfoTextLine {
    int16_t page;  // 1 to 11; 0 ends the table
    int16_t y;
    int16_t x;
    uint8_t colour;
    uint8_t font;
    const char* text;
};

// Every page's lines in page order, then the end record (data/info_text_table.cpp).
extern const InfoTextLine infoTextTable[INFO_TEXT_LINES + 1];

// The floor behind every page: TileImageBank picture numbers, entry 9 x column + row
// for 15 columns and 9 rows.
extern const uint8_t pageMosaic[135];

// What the open pages are doing, for the tests to look at; it is
// meaningful only while the pages are open.
struct InformationPagesState {
    int8_t page;           // 0 to 10, shown as 1 to 11
    int16_t half;          // 0 or 320: the half the latest page was drawn in
    int8_t switcherColumn; // the switchers page's next column to flip, 0 to 5
    bool flipped;          // the switchers page's columns up to switcherColumn show flipped
    uint32_t lastFlip;     // the time base at the latest flip
};
extern InformationPagesState informationPages;

// Called by the main menu with the view on the main menu (viewY 0, viewX 320),
// scrollStep 8 and the status bar shown; shows the pages until ESC and hands the
// view back the same way, with tune 0 playing and both page halves cleared.
void showInformationPages();

// Draws TileImageBank picture n at page position (y, x) of the left half: virtual
// screen row y + 210, column x + 8. The ball and the package are drawn masked so
// the text line they sit in shows round them; every other picture is opaque.
void drawPagePicture(int16_t y, int16_t x, int16_t n);
