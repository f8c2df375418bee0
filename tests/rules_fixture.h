// A clean machine for rule tests: the headless clock running the timer tick, test
// pictures in the tile image bank, and a level written as a text map.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "display/image.h"
#include "display/palette.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/video.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/level_text.h"
#include "game/movement.h"
#include "game/random.h"
#include "game/tile_effects.h"
#include "game/tiles.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "sound/timer.h"
#include "test_support.h"

namespace rules_test {

// Test pictures: tile n is solid colour tileColour(n); the ball and the package are
// a 2-pixel ring in their colour, see-through inside, so the tile shows through.
constexpr uint8_t tileColour(int n) { return uint8_t(150 + n); }
constexpr uint8_t BALL_RING = tileColour(TILE_IMAGE_BALL);
constexpr uint8_t PACKAGE_RING = tileColour(TILE_IMAGE_PACKAGE);

// The generator as the Overview defines it, kept apart from the program's own.
inline uint16_t referenceDraw(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return uint16_t((state >> 16) & 0x7FFF);
}

class RulesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (int n = 0; n < TILE_IMAGES; ++n) {
            savedPictures[n] = TileImageBank[n];
            const bool ring = n == TILE_IMAGE_BALL || n == TILE_IMAGE_PACKAGE;
            Image* picture = pictures[n].data();
            setImageHeader(picture, 20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    const bool inside = y >= 2 && y < 18 && x >= 2 && x < 18;
                    setImagePixel(picture, y, x, ring && inside ? 0 : tileColour(n));
                }
            TileImageBank[n] = picture;
        }
    }

    void TearDown() override
    {
        for (int n = 0; n < TILE_IMAGES; ++n)
            TileImageBank[n] = savedPictures[n];
        GameTest::TearDown();
    }

    // Loads a map as a level starts, into a fresh record: the grid, the item count, multiplier 1, the
    // ball on its '@' square (or the start square), the view standing at the ball,
    // the field drawn. Leaves the generator at 1 again, so that tests know its state.
    void load(const std::string& map)
    {
        resetGame();
        std::string error;
        ASSERT_TRUE(parseLevelText(map, level, error)) << error;
        std::array<uint8_t, LEVEL_SIZE> block{};
        writeLevelBlock(level, block.data());
        copyLevelIntoGrid(block.data());
        countItems();
        game.record->multiplier = 1;
        game.ballRow = game.prevRow = level.ballRow ? level.ballRow : int16_t(8);
        game.ballCol = game.prevCol = level.ballCol ? level.ballCol : int16_t(15);
        video.scrollStep = 10;
        video.viewX = video.viewTargetX = viewTargetXFor(game.ballCol);
        video.viewY = video.viewTargetY = viewTargetYFor(game.ballRow);
        drawPlayfield();
        drawBall();
        randomGenerator.state = 1;
    }

    // The grid over the map's extent in the map's own form, the ball marked.
    std::string grid() const
    {
        LevelText now = level;
        for (int r = 1; r <= level.rows; ++r)
            for (int c = 1; c <= level.cols; ++c)
                now.cells[r - 1][c - 1] = cell(r, c);
        now.ballRow = game.ballRow;
        now.ballCol = game.ballCol;
        return formatLevelText(now);
    }

    static void drawBall()
    {
        drawImageMasked(cellTop(game.ballRow), cellLeft(game.ballCol), TileImageBank[TILE_IMAGE_BALL]);
    }

    // One direction from the player, carried out by the game loop's own steering:
    // the move and the moves of the arrows it leads onto. The end of a level it
    // brings is left to the loop, so tests can look at where it leaves the ball.
    static MoveOutcome play(uint8_t dir) { return steerBall(dir); }

    // The virtual screen pixel at (dy, dx) inside cell (r, c).
    static uint8_t cellPixel(int r, int c, int dy = 10, int dx = 10)
    {
        return video.screen[cellTop(r) + dy][cellLeft(c) + dx];
    }

    // The colour of the minimap dot of cell (r, c).
    static uint8_t minimapDot(int r, int c) { return video.screen[2 + 2 * r][128 + 2 * c]; }

    LevelText level;

private:
    std::array<std::array<uint8_t, imageSize(20, 20)>, TILE_IMAGES> pictures{};
    std::array<const Image*, TILE_IMAGES> savedPictures{};
};

} // namespace rules_test
