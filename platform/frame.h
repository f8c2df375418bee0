// Composing the displayed picture from the game's frame, shared by both platforms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

// The 320 x 240 picture as palette indices: the view window above the split line,
// the status bar strip (rows 0.., columns 0..319) below it.
void composeFrame(const PlatformFrame& frame, uint8_t out[PLATFORM_DISPLAY_HEIGHT][PLATFORM_DISPLAY_WIDTH]);

// A 6-bit palette entry as 8 bits: (v << 2) | (v >> 4), so 63 is 255.
inline uint8_t expandColour(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

// The composed picture as 8-bit RGB triples, 320 x 240 x 3 bytes.
void frameToRgb(const PlatformFrame& frame, uint8_t* rgb);

// Writes 8-bit RGB pixels as a PNG file. False when the file cannot be written.
bool writePng(const std::string& path, const uint8_t* rgb, int width, int height);

// Reads an 8-bit RGB PNG (as writePng writes them). False when it cannot be read
// or is not that kind of picture.
bool readPng(const std::string& path, std::vector<uint8_t>& rgb, int& width, int& height);

// FNV-1a over bytes: a short, stable name for a picture.
uint64_t hashBytes(const uint8_t* data, size_t size);
