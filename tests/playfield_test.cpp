// The playfield on the screen, the minimap, and the view following the ball.
#include <string>

#include "tests/rules_fixture.h"

namespace {

using namespace rules_test;

class PlayfieldTest : public RulesTest {
protected:
    // The displayed frame's pixel at (dy, dx) inside cell (r, c).
    static uint8_t shownPixel(int r, int c, int dy, int dx)
    {
        const std::vector<uint8_t> frame = headless::frameIndices();
        const int y = cellTop(r) + dy - video.viewY, x = cellLeft(c) + dx - video.viewX;
        return frame[size_t(y) * 320 + size_t(x)];
    }
};

TEST_F(PlayfieldTest, CellsShowPackagesOverTilesAndNothingUnderABlocker)
{
    load("g0+ g0?+ g0? #3\n@.");
    game.record->level = 3;
    drawPlayfield();
    platformIdle("test");  // present the frame

    EXPECT_EQ(shownPixel(1, 1, 10, 10), tileColour(TILE_RUBY));
    EXPECT_EQ(shownPixel(1, 1, 0, 0), PACKAGE_RING);
    for (int c : {2, 3}) {
        EXPECT_EQ(shownPixel(1, c, 10, 10), tileColour(TILE_IMAGE_HIDDEN)) << c;
        EXPECT_EQ(shownPixel(1, c, 0, 0), tileColour(TILE_IMAGE_HIDDEN)) << c;
    }
    // The wall ring in the level's style; the level's own wall square alike.
    EXPECT_EQ(shownPixel(0, 0, 5, 5), tileColour(93));
    EXPECT_EQ(shownPixel(0, 4, 19, 19), tileColour(93));
    EXPECT_EQ(shownPixel(3, 0, 0, 0), tileColour(93));
    EXPECT_EQ(shownPixel(1, 4, 10, 10), tileColour(93));
    // Cell (1, 1) covers exactly virtual rows 60-79, columns 20-39.
    EXPECT_EQ(video.screen[60][20], PACKAGE_RING);
    EXPECT_EQ(video.screen[79][39], PACKAGE_RING);
    EXPECT_EQ(video.screen[59][20], tileColour(93));
    EXPECT_EQ(video.screen[60][40], tileColour(TILE_IMAGE_HIDDEN));
}

TEST_F(PlayfieldTest, MinimapDotsAndTheirRandomDraws)
{
    const struct {
        const char* square;
        bool wallShade;
        int draws;
    } cases[] = {
        {".", false, 0}, {"g0", false, 0}, {"o0", false, 0}, {"s5", false, 0}, {"T", false, 0},
        {"x0", true, 1}, {"x5", true, 1}, {"#", true, 1}, {"#6", true, 1},
        {"x0+", true, 1},  // the package does not change the dot
        {".?", true, 1}, {"g0?", true, 1},
        {"#?", true, 2},  // a hidden wall draws twice; the second shade counts
    };
    for (const auto& c : cases) {
        load(c.square);
        drawCell(1, 1);
        uint32_t state = 1;
        uint16_t last = 0;
        for (int i = 0; i < c.draws; ++i)
            last = referenceDraw(state);
        EXPECT_EQ(randomGenerator.state, state) << c.square;
        const uint8_t expected = c.wallShade ? uint8_t(138 + last % 4) : uint8_t(0);
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_EQ(video.screen[4 + dy][130 + dx], expected) << c.square;
    }
}

TEST_F(PlayfieldTest, RevealedBlockerTurnsItsDotBlack)
{
    load("@. .?");
    EXPECT_GE(minimapDot(1, 2), 138);
    EXPECT_LE(minimapDot(1, 2), 141);
    EXPECT_FALSE(tryMove(KEY_RIGHT));
    EXPECT_EQ(minimapDot(1, 2), 0);
}

TEST_F(PlayfieldTest, RingCellsNeverGetADot)
{
    load(".");
    const std::vector<uint8_t> before(&video.screen[0][0], &video.screen[0][0] + 40 * 640);
    for (int c = 0; c <= 31; ++c) {
        drawMinimapCell(0, int16_t(c), BALL_MARK_COLOUR);
        drawMinimapCell(17, int16_t(c), BALL_MARK_COLOUR);
    }
    for (int r = 0; r <= 17; ++r) {
        drawMinimapCell(int16_t(r), 0, BALL_MARK_COLOUR);
        drawMinimapCell(int16_t(r), 31, 0);
    }
    const std::vector<uint8_t> after(&video.screen[0][0], &video.screen[0][0] + 40 * 640);
    EXPECT_EQ(before, after);
    EXPECT_EQ(randomGenerator.state, 1u);

    drawMinimapCell(16, 30, BALL_MARK_COLOUR);
    EXPECT_EQ(video.screen[34][188], BALL_MARK_COLOUR);
    EXPECT_EQ(video.screen[35][189], BALL_MARK_COLOUR);
    EXPECT_EQ(video.screen[36][189], 0);
}

// Where the view stands for a ball on a row or a column.
int16_t expectedTargetY(int row)
{
    return row <= 4 ? 40 : row <= 7 ? 80 : row <= 9 ? 120 : row <= 12 ? 160 : 200;
}
int16_t expectedTargetX(int col)
{
    static const int16_t byCol[31] = {0,   0,   0,   0,   0,   0,   0,   0,   40,  40,  80,
                                      80,  120, 120, 120, 160, 160, 200, 200, 200, 240, 240,
                                      280, 280, 320, 320, 320, 320, 320, 320, 320};
    return byCol[col];
}

TEST_F(PlayfieldTest, FollowBallCases)
{
    const struct {
        int16_t fromRow, fromCol, toRow, toCol;
        int dy, dx;
    } cases[] = {
        {8, 15, 8, 15, 0, 0},
        {4, 7, 5, 8, 40, 40},
        {5, 8, 4, 7, -40, -40},
        {2, 2, 15, 28, 160, 320},
        {15, 28, 2, 2, -160, -320},
        {8, 9, 8, 10, 0, 40},
        {8, 10, 8, 9, 0, -40},
    };
    for (const auto& c : cases) {
        video.viewTargetY = 1000;
        video.viewTargetX = 1000;
        followBall(c.fromRow, c.fromCol, c.toRow, c.toCol);
        EXPECT_EQ(video.viewTargetY, 1000 + c.dy) << c.fromRow << "," << c.fromCol;
        EXPECT_EQ(video.viewTargetX, 1000 + c.dx) << c.fromRow << "," << c.fromCol;
    }
}

TEST_F(PlayfieldTest, FollowBallDependsOnlyOnTheTwoCells)
{
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 30; ++c) {
            ASSERT_EQ(viewTargetYFor(r), expectedTargetY(r));
            ASSERT_EQ(viewTargetXFor(c), expectedTargetX(c));
            // From the level's start square, and from the opposite corner.
            const int16_t starts[][2] = {{8, 15}, {16, 1}, {1, 30}};
            for (const auto& start : starts) {
                video.viewTargetY = expectedTargetY(start[0]);
                video.viewTargetX = expectedTargetX(start[1]);
                followBall(start[0], start[1], int16_t(r), int16_t(c));
                ASSERT_EQ(video.viewTargetY, expectedTargetY(r)) << r << "," << c;
                ASSERT_EQ(video.viewTargetX, expectedTargetX(c)) << r << "," << c;
            }
        }
}

// The earthquake shakes the view 5 pixels past the field's left edge; the display
// must go on showing the field, shifted, not go black.
TEST_F(PlayfieldTest, ViewShakenPastTheLeftEdgeStillShowsTheField)
{
    load("@.");
    video.viewX = video.viewTargetX = -5;
    markScreenChanged();
    platformIdle("test");
    const std::vector<uint8_t> frame = headless::frameIndices();
    EXPECT_EQ(frame[30 * 320 + 25], video.screen[70][20]);  // the ball's cell, shifted
    EXPECT_EQ(frame[30 * 320 + 25], BALL_RING);
    EXPECT_EQ(frame[30 * 320 + 0], video.screen[69][635]);  // the end of the row above
}

} // namespace
