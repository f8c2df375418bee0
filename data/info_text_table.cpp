// The information pages' words and the floor behind them.
//
// Each line: page, y, x (0 centres it in the half), colour, font, text. Positions
// are relative to the page half. Blanks inside a line leave room for the picture
// drawn into it; in font 0 the backquote is a narrow blank and, in fonts 0 and 2,
// '@' is the circled C and < > [ ] are the arrows.
#include "menus/information_pages.h"

namespace {

constexpr int16_t C = 0;  // centred

// Palette indices the pages use.
constexpr uint8_t RED = 14, GREEN = 30, YELLOW = 46, MAGENTA = 78, CYAN = 94, GREY = 110;

} // namespace

const InfoTextLine infoTextTable[INFO_TEXT_LINES + 1] = {
    // 1: the title page.
    {1, 25, C, GREY, 3, "B R I S K E L"},
    {1, 50, C, GREY, 2, "Version 1.0"},
    {1, 68, 74, YELLOW, 2, "@"},
    {1, 69, 90, YELLOW, 2, "1995, 1996"},
    {1, 84, C, YELLOW, 2, "by the BRISKEL team"},
    {1, 98, C, YELLOW, 2, "All rights reserved."},
    {1, 120, C, GREEN, 2, "Shareware: pass it on!"},
    {1, 140, C, RED, 2, "You use this program"},
    {1, 155, C, RED, 2, "at your own risk."},
    {1, 171, C, GREEN, 2, "Thank you for playing!"},

    // 2: the full edition.
    {2, 25, C, GREY, 3, "SHAREWARE"},
    {2, 50, 20, YELLOW, 0, "This edition holds seven levels to share"},
    {2, 62, 20, YELLOW, 0, "with all."},
    {2, 62, 95, GREY, 0, "BRISKEL - full edition"},
    {2, 73, 20, YELLOW, 0, "has many more.  To get it, ask"},
    {2, 84, 20, YELLOW, 0, "where you found this game."},
    {2, 92, 145, CYAN, 2, "Your copy"},
    {2, 106, 145, CYAN, 2, "helps us write"},
    {2, 120, 145, CYAN, 2, "the next game!"},
    {2, 141, C, GREEN, 0, "BRISKEL comes to you from the team that"},
    {2, 156, 70, GREEN, 0, "also made"},
    {2, 155, 170, RED, 2, "\"Plinkard\""},
    {2, 171, C, GREEN, 0, "Thank you for your support!"},

    // 3: the credits.
    {3, 25, C, GREY, 3, "CREDITS"},
    {3, 60, 57, MAGENTA, 2, "Programming:"},
    {3, 60, 156, YELLOW, 2, "BRISKEL team"},
    {3, 80, 58, MAGENTA, 2, "Graphic art:"},
    {3, 80, 156, YELLOW, 2, "BRISKEL team"},
    {3, 100, 77, MAGENTA, 2, "Producer:"},
    {3, 100, 156, YELLOW, 2, "BRISKEL team"},
    {3, 120, 47, MAGENTA, 2, "Sounds/music:"},
    {3, 120, 156, YELLOW, 2, "BRISKEL team"},
    {3, 140, 82, MAGENTA, 2, "Special"},
    {3, 155, 94, MAGENTA, 2, "thanks:"},
    {3, 155, 156, YELLOW, 2, "our players"},

    // 4 to 10: the rules.
    {4, 25, C, GREY, 3, "GAME OBJECTIVE"},
    {4, 50, 35, GREEN, 0, "The object of this game is to get points by"},
    {4, 61, 35, GREEN, 0, "completing levels.  A level is complete when"},
    {4, 72, 35, GREEN, 0, "all the gemstones have been gathered and"},
    {4, 83, 35, GREEN, 0, "all the packages have been put into package"},
    {4, 94, 45, GREEN, 0, "disposal units.  After this has been done,"},
    {4, 105, 55, GREEN, 0, "a small earthquake will open a hole.  Find"},
    {4, 116, 65, GREEN, 0, "the hole and drop into it to get to the"},
    {4, 127, 55, GREEN, 0, "next level.  There are many puzzles to"},
    {4, 138, 45, GREEN, 0, "solve along the way.  If you seem to be"},
    {4, 149, 35, GREEN, 0, "stuck, try experimenting with what ever is"},
    {4, 160, 35, GREEN, 0, "available.  If all else fails, select restart"},
    {4, 171, 35, GREEN, 0, "level from the game menu."},

    {5, 25, C, GREY, 3, "GAME CONTROL"},
    {5, 50, C, GREEN, 0, "Move the ball (    ) around the levels, with"},
    {5, 61, C, GREEN, 0, "the arrow keys or mouse.  From within the"},
    {5, 72, C, GREEN, 0, "game press ESC for the Game Menu."},
    {5, 93, C, GREY, 3, "BLOCKERS"},
    {5, 118, C, GREEN, 0, "Blockers form the walls of each level.  Bump"},
    {5, 129, C, GREEN, 0, "into the \"?\" blockers to find out if they are"},
    {5, 140, C, GREEN, 0, "hiding some kind of treasure."},

    {6, 25, C, GREY, 3, "SWITCHERS"},
    {6, 50, C, GREEN, 0, "Switchers can cause special blockers to move,"},
    {6, 61, C, GREEN, 0, "disapear, or reapear.  Beware that putting a"},
    {6, 72, C, GREEN, 0, "package over a depressed switcher will keep"},
    {6, 83, C, GREEN, 0, "the raised switcher from changing states!"},

    {7, 25, C, GREY, 3, "THE GEMS"},
    {7, 53, 98, GREEN, 2, "Ruby -   - 1200 Points"},
    {7, 73, 76, GREEN, 2, "Emerald -   - 1000 Points"},
    {7, 93, 78, GREEN, 2, "Saphire -   -  800 Points"},
    {7, 113, 68, GREEN, 2, "Amethyst -   -  600 Points"},
    {7, 133, 89, GREEN, 2, "Topaz -   -  400 Points"},
    {7, 153, 54, GREEN, 2, "Blue Topaz -   -  200 Points"},

    {8, 25, C, GREY, 3, "PACKAGES"},
    {8, 50, C, GREEN, 0, "Push the packages (   ) into the package`"},
    {8, 65, C, GREEN, 0, "disposal units ( `  ) to clear them from the"},
    {8, 80, C, GREEN, 0, "level.  Each package cleared is worth 5,000 points."},
    {8, 95, C, GREEN, 0, "The ball only has enough strength to move one"},
    {8, 110, C, GREEN, 0, "package at a time.  If two are together, they"},
    {8, 125, C, GREEN, 0, "cannot both be moved.  If you put a package into"},
    {8, 140, C, GREEN, 0, "a corner, you will not be able to get behind it"},
    {8, 155, C, GREEN, 0, "to get it out!  Also, watch pushing them next to"},
    {8, 170, C, GREEN, 0, "walls, sometimes they will be stuck."},

    {9, 25, C, GREY, 3, "QUOLVITES"},
    {9, 45, C, GREEN, 0, "Quolvites are extremely rare gems, worth"},
    {9, 56, C, GREEN, 0, "10,000 points each!  Some of them are well hidden."},
    {9, 67, C, GREEN, 0, "They do not have to be found to complete levels."},
    {9, 105, C, GREY, 3, "TELEPORTERS"},
    {9, 125, C, GREEN, 0, "Teleporters move the ball or packages to other"},
    {9, 136, C, GREEN, 0, "teleporters on the same level.  The destination"},
    {9, 147, C, GREEN, 0, "teleporter is randomly selected."},

    {10, 25, C, GREY, 3, "SPECIAL STUFF"},
    {10, 50, 56, GREEN, 0, "- Multipliers increase your score multiplier!"},
    {10, 61, 56, GREEN, 0, "  (MAX = 5)"},
    {10, 80, 56, GREEN, 0, "- Dividers decrease your score multiplier."},
    {10, 100, 56, GREEN, 0, "- Gold is worth 1,000 points!"},
    {10, 120, C, GREEN, 0, "Arrows move the ball in the direction"},
    {10, 131, C, GREEN, 0, "of the arrow.  This is a \"free\" move."},

    // 11: the maker's other game, and the games to come.
    {11, 25, C, GREY, 3, "PLINKARD"},
    {11, 50, C, GREEN, 0, "If BRISKEL puzzles you in the right way,"},
    {11, 61, C, GREEN, 0, "try Plinkard, the other game from the"},
    {11, 72, C, GREEN, 0, "BRISKEL team.  Ask for it where you"},
    {11, 83, C, GREEN, 0, "found this game."},
    {11, 103, C, GREY, 3, "MORE TO COME"},
    {11, 127, C, GREEN, 0, "Every full edition that players order"},
    {11, 138, C, GREEN, 0, "keeps the BRISKEL team at work on the"},
    {11, 149, C, GREEN, 0, "next game.  If you like what you have"},
    {11, 160, C, GREEN, 0, "played, order the full edition and help"},
    {11, 171, C, GREEN, 0, "more games get written.  Thank you!"},

    {0, 0, 0, 0, 0, nullptr},
};

// Picture numbers, one line per column of the page, top to bottom.
const uint8_t pageMosaic[135] = {
    17, 4,  10, 29, 4,  22, 14, 5,  5,   //
    1,  27, 1,  25, 2,  27, 6,  21, 24,  //
    2,  3,  22, 22, 21, 26, 8,  5,  17,  //
    6,  9,  22, 17, 19, 25, 24, 23, 21,  //
    2,  3,  3,  14, 21, 1,  23, 28, 17,  //
    14, 22, 27, 27, 19, 23, 21, 19, 28,  //
    16, 5,  20, 12, 16, 10, 2,  4,  28,  //
    26, 15, 20, 9,  10, 20, 6,  21, 3,   //
    8,  9,  23, 24, 4,  6,  20, 16, 26,  //
    28, 24, 9,  26, 13, 17, 28, 8,  12,  //
    9,  3,  5,  19, 24, 0,  27, 26, 23,  //
    6,  5,  14, 22, 0,  9,  17, 3,  27,  //
    12, 16, 0,  6,  5,  17, 15, 4,  22,  //
    20, 10, 21, 4,  16, 10, 27, 7,  27,  //
    7,  17, 3,  3,  5,  29, 19, 8,  2,   //
};
