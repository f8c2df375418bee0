// Draws the built-in pictures and fonts onto PNG contact sheets so that the
// artwork can be reviewed by looking at it.
//
//   contact_sheets [DIRECTORY]      (default docs/art)
//
// tiles.png       every tile picture at 4x with its number
// frames.png      the three frame sets at 4x, and a box of each style at 2x
// slabs.png       the status bar and the title at 2x
// font0-3.png     every glyph of each font at 4x on its advance x height cell
// text.png        lines of each font at 2x on the window colour and on the bar
// mosaic.png      an information page's floor mosaic with text on it, at 2x
// playfield.png   a mock game screen at 3x, status bar below
//
// Colours are shown as the player first sees them: the six cycled entries in
// their first cycling phase.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "display/box.h"
#include "display/image.h"
#include "display/palette.h"
#include "display/pictures.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/frame.h"

namespace {

constexpr uint8_t SHEET_BACKGROUND = 129;

// A picture of palette indices of any size, drawn on at a chosen scale.
struct Sheet {
    int w, h;
    std::vector<uint8_t> px;
    Sheet(int width, int height) : w(width), h(height), px(size_t(width) * height, SHEET_BACKGROUND) {}

    void put(int y, int x, uint8_t colour, int scale)
    {
        for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i) {
                const int yy = y * scale + j, xx = x * scale + i;
                if (yy >= 0 && xx >= 0 && yy < h && xx < w)
                    px[size_t(yy) * w + xx] = colour;
            }
    }
    // Draws a picture with its top-left at sheet pixel (y, x), every pixel a
    // scale x scale square; see-through pixels show a checker when asked.
    void image(int y, int x, const Image* picture, int scale, bool checker = false)
    {
        for (int py = 0; py < imageHeight(picture); ++py)
            for (int px2 = 0; px2 < imageWidth(picture); ++px2) {
                uint8_t c = imagePixel(picture, py, px2);
                for (int j = 0; j < scale; ++j)
                    for (int i = 0; i < scale; ++i) {
                        uint8_t v = c;
                        if (v == 0 && checker)
                            v = ((py * scale + j) / 2 + (px2 * scale + i) / 2) % 2 ? 75 : 96;
                        const int yy = y + py * scale + j, xx = x + px2 * scale + i;
                        if (yy < h && xx < w)
                            px[size_t(yy) * w + xx] = v;
                    }
            }
    }
    void fill(int y, int x, int height, int width, uint8_t colour)
    {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i)
                if (y + j < h && x + i < w)
                    px[size_t(y + j) * w + x + i] = colour;
    }
    // Text through the game's own drawText, into a scratch picture on `ground`.
    void text(int y, int x, uint8_t font, const char* line, uint8_t colour, int scale, uint8_t ground)
    {
        const int width = (textWidth(font, line) + 2 + 3) / 4 * 4, height = 17;
        std::vector<uint8_t> buffer(imageSize(width, height));
        Image* scratch = buffer.data();
        setImageHeader(scratch, width, height);
        std::memset(scratch + 2, ground, size_t(width) * height);
        drawText(scratch, 0, 0, font, line, colour);
        image(y, x, scratch, scale);
    }
};

std::vector<uint8_t> shownPalette()
{
    std::vector<uint8_t> rgb(256 * 3);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[size_t(3 * i + c)] = gamePalette[i][c];
    // The first colour-cycling phase, as the tick shows it.
    for (int j = 0; j < CYCLE_COLOURS; ++j)
        for (int c = 0; c < 3; ++c)
            rgb[size_t(3 * CYCLED_ENTRIES[j] + c)] = gamePalette[112 + 12 - 2 * ((1 + j) % 6)][c];
    return rgb;
}

bool save(const Sheet& sheet, const std::string& path)
{
    static const std::vector<uint8_t> palette6 = shownPalette();
    std::vector<uint8_t> rgb(sheet.px.size() * 3);
    for (size_t i = 0; i < sheet.px.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const uint8_t v = palette6[size_t(3 * sheet.px[i] + c)];
            rgb[3 * i + c] = uint8_t((v << 2) | (v >> 4));
        }
    const bool ok = writePng(path, rgb.data(), sheet.w, sheet.h);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

void tilesSheet(const std::string& dir)
{
    constexpr int perRow = 15, cellW = 88, cellH = 104;
    Sheet sheet(perRow * cellW + 8, (TILE_IMAGES + perRow - 1) / perRow * cellH + 8);
    for (int n = 0; n < TILE_IMAGES; ++n) {
        const int x = 8 + n % perRow * cellW, y = 8 + n / perRow * cellH;
        sheet.image(y, x, TileImageBank[n], 4, n == 97 || n == 99);
        sheet.text(y + 82, x, FONT_SMALL, std::to_string(n).c_str(), 110, 1, SHEET_BACKGROUND);
    }
    save(sheet, dir + "/tiles.png");
}

void framesSheet(const std::string& dir)
{
    Sheet sheet(8 * 88 + 8, 3 * 100 + 8 + 200);
    for (int s = 0; s < FRAME_SETS; ++s) {
        for (int p = 0; p < FRAME_PIECES; ++p)
            sheet.image(8 + s * 100, 8 + p * 88, FramePieces[s][p], 4, true);
        const std::string label = "set " + std::to_string(s);
        sheet.text(8 + s * 100 + 82, 8, FONT_SMALL, label.c_str(), 110, 1, SHEET_BACKGROUND);
    }
    // One box of each framed style, drawn by drawBox onto the virtual screen.
    resetVideo();
    drawBox(nullptr, 0, BOX_FILL, 0, 0, 640, 400);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 9; ++j)
            drawImage(j * 20, i * 20, TileImageBank[(i * 9 + j) % 30]);
    drawBox(nullptr, 0, BOX_OUTLINE, 0, 0, 120, 100);
    drawBox(nullptr, 0, BOX_PANEL, 128, 0, 228, 80);
    drawBox(nullptr, 0, BOX_WINDOW, 236, 0, 352, 90);
    drawText(nullptr, 40, 150, FONT_SMALL, "Panel", 110);
    drawText(nullptr, 40, 260, FONT_MEDIUM, "Window", 110);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 352; ++x)
            sheet.put(158 + y, 4 + x, video.screen[y][x], 2);
    save(sheet, dir + "/frames.png");
}

void slabsSheet(const std::string& dir)
{
    Sheet sheet(2 * 320 + 16, 2 * 240 + 24);
    sheet.image(8, 8, TitlePicture[0], 2);
    sheet.image(8 + 200, 8, TitlePicture[1], 2);
    sheet.image(8 + 400 + 8, 8, StatusBarPicture, 2);
    save(sheet, dir + "/slabs.png");
}

const char* const FONT_NAMES[4] = {"FONT_SMALL", "FONT_TINY", "FONT_MEDIUM", "FONT_LARGE"};

void fontsSheet(const std::string& dir)
{
    constexpr int scale = 4, perRow = 16, cellW = 13 * scale, cellH = 16 * scale;
    const int rowsPerFont = (95 + perRow - 1) / perRow;
    for (uint8_t f = 0; f < 4; ++f) {
        Sheet sheet(perRow * cellW + 16, rowsPerFont * cellH + 40);
        sheet.text(8, 8, FONT_SMALL, FONT_NAMES[f], 94, 2, SHEET_BACKGROUND);
        const int height = FontSet[5 + f];
        for (int ch = 32; ch < 127; ++ch) {
            const int x = 8 + (ch - 32) % perRow * cellW, y = 32 + (ch - 32) / perRow * cellH;
            const char one[2] = {char(ch), 0};
            const int adv = textWidth(f, one);
            // The cell: advance x height in a lighter ground, ink in white.
            sheet.fill(y, x, height * scale, adv * scale, 131);
            for (int k = 0; k < adv; ++k)
                for (int r = 0; r < height; ++r)
                    if ((FontSet[180 * ch + 15 * k + r] >> (2 * f)) & 3)
                        sheet.fill(y + r * scale, x + k * scale, scale, scale, 111);
        }
        save(sheet, dir + "/font" + std::to_string(f) + ".png");
    }
}

// Lines of each font in a few colours, on the window colour and on the bar.
void textSheet(const std::string& dir)
{
    static const char* const samples[4][2] = {
        {"The quick brown fox: 1,234 gems!  [ ] < > @", "{x|y} #$%^*+=?; \"Ruby\" (10) 'a' - ok."},
        {"LEVEL 1234567890 ABCDEFGHIJKLM", "NOPQRSTUVWXYZ ab,-.:"},
        {"Score 12,345,678  Have a nice day!", "\"Yes\" (No) / @ [ ] < > 100%"},
        {"GAME OBJECTIVE", "Quolvites 1995-1996"},
    };
    static const uint8_t colours[4] = {110, 46, 30, 94};
    Sheet sheet(2 * 320 + 16, 4 * 2 * 80 + 16);
    std::vector<uint8_t> bar(imageSize(320, 40));
    for (int f = 0; f < 4; ++f) {
        const int y = 8 + f * 160;
        sheet.fill(y, 8, 2 * 38, 2 * 320, 87);
        for (int line = 0; line < 2; ++line)
            sheet.text(y + 4 + line * 34, 16, uint8_t(f), samples[f][line], colours[(f + line) % 4], 2, 87);
        std::memcpy(bar.data(), StatusBarPicture, bar.size());
        drawText(bar.data(), 3, 10, uint8_t(f), samples[f][0], colours[(f + 2) % 4]);
        drawText(bar.data(), 21, 10, uint8_t(f), samples[f][1], colours[(f + 3) % 4]);
        sheet.image(y + 78, 8, bar.data(), 2);
    }
    save(sheet, dir + "/text.png");
}

// The background of the information pages: picture numbers, column by column.
const uint8_t PAGE_MOSAIC[135] = {
    17, 4, 10, 29, 4, 22, 14, 5, 5,
    1, 27, 1, 25, 2, 27, 6, 21, 24,
    2, 3, 22, 22, 21, 26, 8, 5, 17,
    6, 9, 22, 17, 19, 25, 24, 23, 21,
    2, 3, 3, 14, 21, 1, 23, 28, 17,
    14, 22, 27, 27, 19, 23, 21, 19, 28,
    16, 5, 20, 12, 16, 10, 2, 4, 28,
    26, 15, 20, 9, 10, 20, 6, 21, 3,
    8, 9, 23, 24, 4, 6, 20, 16, 26,
    28, 24, 9, 26, 13, 17, 28, 8, 12,
    9, 3, 5, 19, 24, 0, 27, 26, 23,
    6, 5, 14, 22, 0, 9, 17, 3, 27,
    12, 16, 0, 6, 5, 17, 15, 4, 22,
    20, 10, 21, 4, 16, 10, 27, 7, 27,
    7, 17, 3, 3, 5, 29, 19, 8, 2,
};

void mosaicSheet(const std::string& dir)
{
    resetVideo();
    drawBox(nullptr, 0, BOX_FILL, 0, 200, 320, 400);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 9; ++r)
            drawImage(210 + 20 * r, 8 + 20 * c, TileImageBank[PAGE_MOSAIC[9 * c + r]]);
    drawBox(nullptr, 96, BOX_OUTLINE, 0, 200, 320, 400);
    drawText(nullptr, 217, 242, FONT_SMALL, "4 OF 11", 94);
    drawTextCentred(nullptr, 225, FONT_LARGE, "GAME OBJECTIVE", 110);
    drawText(nullptr, 250, 35, FONT_SMALL, "The object of this game is to get points by", 30);
    drawText(nullptr, 261, 35, FONT_SMALL, "completing levels.  A level is complete when", 30);
    drawText(nullptr, 272, 35, FONT_SMALL, "all the gemstones have been gathered and", 30);
    drawImage(302, 28, TileImageBank[41]);
    for (int i = 0; i < 6; ++i)
        drawImage(340, 48 + 40 * i, TileImageBank[30 + i]);
    drawText(nullptr, 364, 64, FONT_MEDIUM, "Ruby -   - 1200 Points", 30);
    Sheet sheet(2 * 320, 2 * 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            sheet.put(y, x, video.screen[200 + y][x], 2);
    save(sheet, dir + "/mosaic.png");
}

// A few rows of a level in wall style `style`, drawn as the game draws them.
void playfieldSheet(const std::string& dir)
{
    static const uint8_t rows[8][16] = {
        {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90},
        {90, 30, 17, 30, 10, 90, 38, 20, 18, 22, 14, 5, 5, 1, 27, 6},
        {90, 24, 29, 19, 2, 15, 25, 90, 3, 22, 27, 90, 22, 25, 23, 5},
        {90, 31, 8, 61, 63, 65, 62, 90, 75, 76, 77, 78, 79, 80, 33, 90},
        {90, 34, 60, 2, 7, 36, 12, 37, 4, 11, 40, 41, 13, 35, 32, 90},
        {90, 53, 54, 55, 56, 26, 9, 42, 44, 46, 39, 102, 71, 70, 16, 90},
        {90, 90, 90, 21, 28, 0, 3, 8, 14, 81, 82, 85, 86, 67, 68, 90},
        {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90},
    };
    resetVideo();
    for (int style = 0; style < 2; ++style) {
        const uint8_t wall = uint8_t(90 + (style ? 5 : 0));
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 16; ++c) {
                const uint8_t code = r < 8 ? rows[r][c] : (r == 8 ? uint8_t(11 + c % 19) : 90);
                drawImage(40 + 20 * r, 20 * c, TileImageBank[code == 90 ? wall : code]);
            }
        drawImageMasked(40 + 20 * 2, 20 * 6, TileImageBank[97]);       // the ball
        drawImageMasked(40 + 20 * 2, 20 * 9, TileImageBank[99]);       // packages
        drawImageMasked(40 + 20 * 4, 20 * 5, TileImageBank[99]);
        drawImageMasked(40 + 20 * 6, 20 * 10, TileImageBank[99]);
        drawImageMasked(40 + 20 * 4, 20 * 9, TileImageBank[95]);       // a hidden square
        drawImage(0, 0, StatusBarPicture);
        drawText(nullptr, 5, 10, FONT_SMALL, "Player:", 94);
        drawText(nullptr, 5, 50, FONT_SMALL, "Quolvi", 110);
        drawText(nullptr, 15, 16, FONT_SMALL, "Level:", 94);
        drawText(nullptr, 15, 50, FONT_SMALL, style ? "6" : "1", 110);
        drawText(nullptr, 25, 10, FONT_SMALL, "ESC = Menu", 46);
        drawText(nullptr, 9, 193, FONT_SMALL, "Score:", 94);
        drawText(nullptr, 6, 230 + 8, FONT_MEDIUM, "    12,400", 110);
        drawText(nullptr, 25, 201, FONT_SMALL, "Mult:", 94);
        drawText(nullptr, 22, 230, FONT_MEDIUM, "2", 110);
        drawText(nullptr, 22, 240, FONT_MEDIUM, "X", 94);
        for (int r = 1; r <= 16; ++r)
            for (int c = 1; c <= 30; ++c) {
                const bool wallDot = r == 1 || r == 16 || c == 1 || c == 30 || (r * 7 + c * 3) % 11 == 0;
                const uint8_t colour = wallDot ? uint8_t(138 + (r + c) % 4) : 0;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        plotPixel(2 + 2 * r + j, 128 + 2 * c + i, colour);
            }
        plotPixel(18, 158, 13), plotPixel(19, 158, 13), plotPixel(18, 159, 13), plotPixel(19, 159, 13);
        // The display: the view window over rows 40-239, the bar below it.
        Sheet sheet(3 * 320, 3 * 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                sheet.put(y, x, y < 200 ? video.screen[40 + y][x] : video.screen[y - 200][x], 3);
        save(sheet, dir + (style ? "/playfield_style5.png" : "/playfield.png"));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : "docs/art";
    tilesSheet(dir);
    framesSheet(dir);
    slabsSheet(dir);
    fontsSheet(dir);
    textSheet(dir);
    mosaicSheet(dir);
    playfieldSheet(dir);
    return 0;
}
