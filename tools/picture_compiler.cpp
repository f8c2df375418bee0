// Builds the program's pictures from the art sources in data/art.
//
//   picture_compiler OUTPUT.cpp SOURCE...
//
// A source is a list of blocks separated by blank lines; '#' starts a comment
// everywhere except inside a shape.
//
//   legend NAME [from OTHER]     one "CHAR INDEX" pair a line: the palette index
//     k 96                       each character of a shape stands for; '.' is 0.
//                                Index 0 leaves the canvas as it was.
//   shape NAME                   rows of characters, all of one width
//   picture NAME WxH             a picture, made by the steps that follow:
//     base PICTURE                 start from a copy of an earlier picture
//     fill INDEX
//     rect X Y W H INDEX
//     draw SHAPE LEGEND [X Y] [rot=90|180|270] [flip]
//     stone PATTERN ramp=I,I,.. seed=N [area=X,Y,W,H] [key=value ..]  (see stoneTexture)
//     pipe PIECE ramp=I,.. inner=I outer=I [round]      a shaded tube frame piece
//     sphere CX CY R ramp=I,..                           a shaded ball
//     emboss SHAPE X Y face=I,.. light=I,.. dark=I,.. outline=I shadow=I [scale=2]
//
// Picture names the program knows: tile.N (0-104), frame.S.P (set 0-2, piece
// 0-7), statusbar (320x40) and title (320x200, stored as two 320x100 halves).
// Any other name is a working picture that later ones may start from.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/source_words.h"

namespace {

struct Canvas {
    int w = 0, h = 0;
    std::vector<int> px;
    int& at(int y, int x) { return px[size_t(y) * w + x]; }
    int get(int y, int x) const { return px[size_t(y) * w + x]; }
};

struct Shape {
    int w = 0, h = 0;
    std::vector<std::string> rows;
};

using Legend = std::map<char, int>;

std::map<std::string, Legend> legends;
std::map<std::string, Shape> shapes;
std::map<std::string, Canvas> pictures;
std::vector<std::string> pictureOrder;

// A small seeded generator so that every build makes the same pictures.
struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return int(next() % uint32_t(n)); }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
};

// ---- arguments -------------------------------------------------------------

struct Args {
    std::string where;
    std::vector<std::string> plain;
    std::map<std::string, std::string> named;

    bool has(const std::string& key) const
    {
        if (named.count(key))
            return true;
        for (const std::string& p : plain)
            if (p == key)
                return true;
        return false;
    }
    int number(const std::string& text) const
    {
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != 0)
            fail(where, "not a number: " + text);
        return int(v);
    }
    int integer(const std::string& key, int fallback) const
    {
        auto it = named.find(key);
        return it == named.end() ? fallback : number(it->second);
    }
    int required(const std::string& key) const
    {
        if (!named.count(key))
            fail(where, "missing " + key + "=");
        return number(named.at(key));
    }
    std::vector<int> list(const std::string& key) const
    {
        auto it = named.find(key);
        if (it == named.end())
            fail(where, "missing " + key + "=");
        std::vector<int> out;
        std::stringstream in(it->second);
        std::string item;
        while (std::getline(in, item, ','))
            out.push_back(number(item));
        return out;
    }
    int at(size_t i) const
    {
        if (i >= plain.size())
            fail(where, "too few arguments");
        return number(plain[i]);
    }
};

Args parseArgs(const std::vector<std::string>& words, size_t first, const std::string& where)
{
    Args args;
    args.where = where;
    for (size_t i = first; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos)
            args.plain.push_back(words[i]);
        else
            args.named[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    return args;
}

int clampIndex(double v, size_t n)
{
    const int i = int(std::lround(v));
    return i < 0 ? 0 : (i >= int(n) ? int(n) - 1 : i);
}

// ---- drawing steps ---------------------------------------------------------

void drawShape(Canvas& c, const Args& a)
{
    if (a.plain.size() < 2)
        fail(a.where, "draw SHAPE LEGEND [X Y]");
    auto s = shapes.find(a.plain[0]);
    if (s == shapes.end())
        fail(a.where, "no shape " + a.plain[0]);
    auto l = legends.find(a.plain[1]);
    if (l == legends.end())
        fail(a.where, "no legend " + a.plain[1]);
    const int x0 = a.plain.size() > 2 ? a.at(2) : 0;
    const int y0 = a.plain.size() > 3 ? a.at(3) : 0;
    const int rot = a.integer("rot", 0);
    const bool flip = a.has("flip");
    const Shape& shape = s->second;
    const bool turned = rot == 90 || rot == 270;
    const int w = turned ? shape.h : shape.w, h = turned ? shape.w : shape.h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = flip ? w - 1 - x : x, sy = y;
            // Turning clockwise: the shape's left edge becomes the top.
            int u = sx, v = sy;
            if (rot == 90) { u = sy; v = shape.h - 1 - sx; }
            else if (rot == 180) { u = shape.w - 1 - sx; v = shape.h - 1 - sy; }
            else if (rot == 270) { u = shape.w - 1 - sy; v = sx; }
            const char ch = shape.rows[v][u];
            int index = 0;
            if (ch != '.') {
                auto e = l->second.find(ch);
                if (e == l->second.end())
                    fail(a.where, std::string("legend ") + a.plain[1] + " has no '" + ch + "'");
                index = e->second;
            }
            if (index == 0)
                continue;
            const int cy = y0 + y, cx = x0 + x;
            if (cy < 0 || cx < 0 || cy >= c.h || cx >= c.w)
                fail(a.where, "shape reaches outside the picture");
            c.at(cy, cx) = index;
        }
}

// Periodic value noise in [-1, 1] with features about `scale` pixels apart.
struct Noise {
    int w, h, cells;
    std::vector<double> grid;
    Noise(int width, int height, int scale, Random& rng) : w(width), h(height)
    {
        cells = scale < 1 ? 1 : scale;
        const int gw = (w + cells - 1) / cells, gh = (h + cells - 1) / cells;
        grid.resize(size_t(gw) * gh);
        for (double& g : grid)
            g = rng.unit() * 2 - 1;
        gridW = gw;
        gridH = gh;
    }
    int gridW = 0, gridH = 0;
    double node(int gx, int gy) const
    {
        gx = ((gx % gridW) + gridW) % gridW;
        gy = ((gy % gridH) + gridH) % gridH;
        return grid[size_t(gy) * gridW + gx];
    }
    double at(int x, int y) const
    {
        const double fx = double(x) / cells, fy = double(y) / cells;
        const int ix = int(fx), iy = int(fy);
        double tx = fx - ix, ty = fy - iy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const double a = node(ix, iy) + (node(ix + 1, iy) - node(ix, iy)) * tx;
        const double b = node(ix, iy + 1) + (node(ix + 1, iy + 1) - node(ix, iy + 1)) * tx;
        return a + (b - a) * ty;
    }
};

// Region maps: which stone each pixel belongs to; -1 is the joint between stones.
// The last row and column of a picture are always joint, so that stones of
// neighbouring squares never run into each other.
using Regions = std::vector<int>;

Regions stonePattern(const std::string& pattern, int w, int h, Random& rng, const Args& a)
{
    Regions r(size_t(w) * h, 0);
    auto set = [&](int y, int x, int v) { r[size_t(y) * w + x] = v; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = 0;
            if (pattern == "slab") {
                v = 0;
            } else if (pattern == "halves") {
                v = y == h / 2 - 1 ? -1 : (y < h / 2 ? 0 : 1);
            } else if (pattern == "columns") {
                v = x == w / 2 - 1 ? -1 : (x < w / 2 ? 0 : 1);
            } else if (pattern == "quarters") {
                v = (x == w / 2 - 1 || y == h / 2 - 1) ? -1 : (y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1);
            } else if (pattern == "grid") {  // cells of size n, joint in the last line
                const int n = a.integer("size", 5);
                v = (x % n == n - 1 || y % n == n - 1) ? -1 : (y / n) * 16 + x / n;
            } else if (pattern == "bricks") {  // courses of height n, offset by half
                const int n = a.integer("size", 5), len = a.integer("length", w / 2);
                const int course = y / n, shift = (course % 2) * (len / 2);
                const int col = (x + shift) % w;
                v = (y % n == n - 1 || col % len == len - 1) ? -1 : course * 16 + ((x + shift) / len);
            } else if (pattern == "planks") {  // vertical strips of width n with staggered ends
                const int n = a.integer("size", 5), strip = x / n;
                const int cut = (strip * 7 + 3) % (h - 2);
                v = (x % n == n - 1 || y == cut) ? -1 : strip * 4 + (y > cut);
            } else if (pattern == "octagon") {  // an octagon with quarter squares in the corners
                const int m = a.integer("size", 5);
                const int dx = std::min(x, w - 2 - x), dy = std::min(y, h - 2 - y);
                const int s = dx + dy;
                v = s == m ? -1 : (s < m ? 1 + (x > w / 2) + 2 * (y > h / 2) : 0);
            } else if (pattern == "diamond") {
                const int cx = w / 2 - 1, cy = h / 2 - 1;
                const int s = std::abs(x - cx) + std::abs(y - cy);
                const int edge = a.integer("size", 9);
                v = s == edge ? -1 : (s < edge ? 0 : 1 + (x > cx) + 2 * (y > cy));
            } else if (pattern == "border") {  // a frame of stones round a centre stone
                const int m = a.integer("size", 4);
                const bool inner = x > m && y > m && x < w - 2 - m && y < h - 2 - m;
                const bool joint = (x == m || x == w - 2 - m) && y >= m && y <= h - 2 - m;
                const bool joint2 = (y == m || y == h - 2 - m) && x >= m && x <= w - 2 - m;
                v = joint || joint2 ? -1 : (inner ? 0 : 1 + (y > h / 2) * 2 + (x > w / 2));
                if (!inner && !(joint || joint2) && (x == y || x == w - 2 - y))
                    v = -1;
            } else if (pattern == "round") {  // a round stone set in a square one
                const double cx = (w - 2) / 2.0, cy = (h - 2) / 2.0;
                const double d = std::hypot(x + 0.5 - cx - 0.5, y + 0.5 - cy - 0.5);
                const double rad = a.integer("size", 6);
                v = std::fabs(d - rad) < 0.6 ? -1 : (d < rad ? 0 : 1);
            } else if (pattern != "cobbles") {
                fail(a.where, "no stone pattern " + pattern);
            }
            set(y, x, v);
        }
    if (pattern == "cobbles") {  // irregular stones round random centres
        const int n = a.integer("count", 5);
        std::vector<std::pair<double, double>> centres;
        for (int i = 0; i < n; ++i)
            centres.push_back({rng.unit() * (w - 1), rng.unit() * (h - 1)});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double best = 1e9, second = 1e9;
                int which = 0;
                for (int i = 0; i < n; ++i) {
                    const double d = std::hypot(x - centres[i].first, y - centres[i].second);
                    if (d < best) { second = best; best = d; which = i; }
                    else if (d < second) second = d;
                }
                set(y, x, second - best < 1.1 ? -1 : which);
            }
    }
    for (int i = 0; i < w; ++i)
        set(h - 1, i, -1);
    for (int j = 0; j < h; ++j)
        set(j, w - 1, -1);
    return r;
}

// Stone texture: a pattern of stones, each with its own shade, a grain of noise,
// light on its top and left edges and shade on its bottom and right, joints in the
// darkest ramp entry. Keys: ramp (dark to light), seed, base (mean ramp position),
// vary (shade spread between stones), grain, scale, bevel, cracks, speckle, joint,
// tint and mix.
void stoneTexture(Canvas& c, const Args& a)
{
    if (a.plain.empty())
        fail(a.where, "stone PATTERN ramp=...");
    const std::vector<int> ramp = a.list("ramp");
    Random rng(uint32_t(a.integer("seed", 1)));
    const Regions regions = stonePattern(a.plain[0], c.w, c.h, rng, a);
    const double base = a.integer("base", int(ramp.size()) * 10 / 2) / 10.0;
    const double vary = a.integer("vary", 6) / 10.0;
    const double grain = a.integer("grain", 8) / 10.0;
    const double bevel = a.integer("bevel", 10) / 10.0;
    const int joint = a.integer("joint", 0);
    Noise noise(c.w, c.h, a.integer("scale", 4), rng);
    std::map<int, double> shade;
    for (int v : regions)
        if (v >= 0 && !shade.count(v))
            shade[v] = base + (rng.unit() * 2 - 1) * vary;
    std::vector<double> level(size_t(c.w) * c.h);
    std::vector<char> inside(level.size(), 0);  // not on a stone's edge
    auto regionAt = [&](int y, int x) {
        if (y < 0 || x < 0 || y >= c.h || x >= c.w)
            return -1;
        return regions[size_t(y) * c.w + x];
    };
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const int v = regionAt(y, x);
            double l = joint;
            if (v >= 0) {
                l = shade[v] + noise.at(x, y) * grain + (rng.unit() - 0.5) * grain * 0.7;
                if (regionAt(y - 1, x) != v || regionAt(y, x - 1) != v)
                    l += bevel;
                else if (regionAt(y + 1, x) != v || regionAt(y, x + 1) != v)
                    l -= bevel;
                else
                    inside[size_t(y) * c.w + x] = 1;
            }
            level[size_t(y) * c.w + x] = l;
        }
    // Cracks: short wandering lines a step darker, each inside one stone.
    for (int k = a.integer("cracks", 0); k > 0; --k) {
        int x = 2 + rng.below(c.w - 5), y = 2 + rng.below(c.h - 5);
        const int v = regionAt(y, x);
        int dx = rng.below(2) ? 1 : -1;
        for (int step = 0; step < 3 + rng.below(5) && regionAt(y, x) == v && v >= 0; ++step) {
            level[size_t(y) * c.w + x] = std::max(double(joint) + 1, level[size_t(y) * c.w + x] - 1.6);
            if (rng.below(3) == 0) x += dx; else y += 1;
            if (rng.below(4) == 0) dx = -dx;
        }
    }
    for (int k = a.integer("speckle", 0); k > 0; --k) {
        const int x = rng.below(c.w - 1), y = rng.below(c.h - 1);
        if (regionAt(y, x) >= 0)
            level[size_t(y) * c.w + x] += rng.below(2) ? 1.2 : -1.2;
    }
    // A tint ramp (as long as the main one) scatters coloured grains through the
    // stone, `mix` in a hundred of them, so that it takes a hue without glowing.
    const std::vector<int> tint = a.named.count("tint") ? a.list("tint") : ramp;
    if (tint.size() != ramp.size())
        fail(a.where, "tint= must be as long as ramp=");
    const int mix = a.integer("mix", 0);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const size_t i = size_t(clampIndex(level[size_t(y) * c.w + x], ramp.size()));
            c.at(y, x) = (inside[size_t(y) * c.w + x] && rng.below(100) < mix) ? tint[i] : ramp[i];
        }
}

// Shades a point of a rounded surface whose normal is (nx, ny, nz), lit from the
// top left and a little from the front; returns a ramp position.
int shadeNormal(double nx, double ny, double nz, size_t steps, double gloss)
{
    const double lx = -0.55, ly = -0.65, lz = 0.52;
    double i = nx * lx + ny * ly + nz * lz;
    if (i < 0)
        i *= 0.4;
    double t = 0.28 + 0.72 * i;
    if (gloss > 0 && i > 0.93)
        t = 1.0 + gloss;
    return clampIndex(t * double(steps - 1), steps);
}

// A frame piece of a pipe frame: the tube runs 6.5 pixels in from the outer edge;
// `round` bends it round the corners. Pixels outside the tube are `outer`, inside
// the frame `inner`.
void pipePiece(Canvas& c, const Args& a)
{
    const int piece = a.at(0);
    const std::vector<int> ramp = a.list("ramp");
    const int inner = a.required("inner"), outer = a.required("outer");
    const bool round = a.has("round");
    const bool top = piece <= 2, bottom = piece >= 5;
    const bool left = piece == 0 || piece == 3 || piece == 5, right = piece == 2 || piece == 4 || piece == 7;
    const double mid = 6.5, radius = 3.6;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Distance in from the outer edge along each side this piece has.
            const double fromTop = top ? py : 1e9, fromBottom = bottom ? c.h - py : 1e9;
            const double fromLeft = left ? px : 1e9, fromRight = right ? c.w - px : 1e9;
            double ox = 0, oy = 0;  // offset of the pixel from the tube's centre line
            double depth;           // distance in from the frame's outer edge
            const double dv = std::min(fromTop, fromBottom), dh = std::min(fromLeft, fromRight);
            const bool corner = (top || bottom) && (left || right);
            const double bend = 16.5;
            if (corner && round && dv < bend && dh < bend) {
                const double cx = left ? bend : c.w - bend, cy = top ? bend : c.h - bend;
                const double r = std::hypot(px - cx, py - cy);
                depth = bend - r;
                const double k = (r - (bend - mid)) / (r > 0 ? r : 1);
                ox = (px - cx) * k;
                oy = (py - cy) * k;
            } else if (dv <= dh) {
                depth = dv;
                oy = fromTop <= fromBottom ? py - mid : py - (c.h - mid);
            } else {
                depth = dh;
                ox = fromLeft <= fromRight ? px - mid : px - (c.w - mid);
            }
            const double d = std::hypot(ox, oy);
            if (d <= radius) {
                const double nx = ox / radius, ny = oy / radius;
                const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
                c.at(y, x) = ramp[size_t(shadeNormal(nx, ny, nz, ramp.size(), 0.3))];
            } else {
                c.at(y, x) = depth < mid ? outer : inner;
            }
        }
}

// A shaded ball of radius R/2 centred at (CX/2, CY/2), so that half pixels can be
// given; rim= colours its outer edge, shadow= the crescent it casts down and right.
void sphere(Canvas& c, const Args& a)
{
    const double cx = a.at(0) / 2.0, cy = a.at(1) / 2.0, r = a.at(2) / 2.0;
    const std::vector<int> ramp = a.list("ramp");
    const int rim = a.integer("rim", 0), shadow = a.integer("shadow", 0);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
            const double dd = nx * nx + ny * ny;
            if (dd > 1) {
                // The ball's shadow: what its disc covers one pixel up and left.
                const double sx = nx - 1.5 / r, sy = ny - 1.5 / r;
                if (shadow && sx * sx + sy * sy <= 1)
                    c.at(y, x) = shadow;
                continue;
            }
            if (rim && dd > 0.80) {
                c.at(y, x) = rim;
                continue;
            }
            c.at(y, x) = ramp[size_t(shadeNormal(nx, ny, std::sqrt(1 - dd), ramp.size(), 0.4))];
        }
}

// Raised lettering: the shape's ink (any character but '.') gets a face shaded
// from top to bottom, a lit bevel on its top-left edges, a dark one on its
// bottom-right edges, a one-pixel outline and a shadow cast down and right.
void emboss(Canvas& c, const Args& a)
{
    auto s = shapes.find(a.plain.empty() ? "" : a.plain[0]);
    if (s == shapes.end())
        fail(a.where, "emboss needs a shape");
    const int x0 = a.at(1), y0 = a.at(2), scale = a.integer("scale", 1);
    const std::vector<int> face = a.list("face"), light = a.list("light"), dark = a.list("dark");
    const int outline = a.required("outline"), shadow = a.required("shadow");
    const int drop = a.integer("drop", 3);
    const Shape& shape = s->second;
    const int w = shape.w * scale, h = shape.h * scale;
    std::vector<char> ink(size_t(w) * h, 0);
    // Scaled up by doubling with the corners of diagonal steps filled or cut, so
    // that slopes stay slopes instead of staircases.
    auto src = [&](int y, int x) {
        return y >= 0 && x >= 0 && y < shape.h && x < shape.w && shape.rows[y][x] != '.';
    };
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x) {
            const bool p = src(y, x);
            const bool up = src(y - 1, x), down = src(y + 1, x), lf = src(y, x - 1), rt = src(y, x + 1);
            for (int j = 0; j < scale; ++j)
                for (int i = 0; i < scale; ++i) {
                    bool v = p;
                    if (scale == 2) {
                        const bool vert = j == 0 ? up : down, hor = i == 0 ? lf : rt;
                        const bool vertO = j == 0 ? down : up, horO = i == 0 ? rt : lf;
                        if (!p && vert && hor && !vertO && !horO)
                            v = true;  // fill the inside corner of a diagonal
                        if (p && !vert && !hor && vertO && horO)
                            v = false;  // round off the outside corner
                    }
                    ink[size_t(y * scale + j) * w + x * scale + i] = v;
                }
        }
    auto inkAt = [&](int y, int x) { return y >= 0 && x >= 0 && y < h && x < w && ink[size_t(y) * w + x]; };
    // Shadow first, then the outline, then the faces.
    for (int y = 0; y < h + drop + 1; ++y)
        for (int x = 0; x < w + drop + 1; ++x)
            if (!inkAt(y, x) && inkAt(y - drop, x - drop) && y0 + y < c.h && x0 + x < c.w)
                c.at(y0 + y, x0 + x) = shadow;
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x)
            if (!inkAt(y, x) && (inkAt(y - 1, x) || inkAt(y + 1, x) || inkAt(y, x - 1) || inkAt(y, x + 1)))
                c.at(y0 + y, x0 + x) = outline;
    const int bevel = int(light.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inkAt(y, x))
                continue;
            int v = face[size_t(y) * face.size() / size_t(h)];
            for (int k = 1; k <= bevel; ++k) {
                if (!inkAt(y - k, x) || !inkAt(y, x - k) || !inkAt(y - k, x - k)) {
                    v = light[size_t(k - 1)];
                    break;
                }
                if (k <= int(dark.size()) && (!inkAt(y + k, x) || !inkAt(y, x + k) || !inkAt(y + k, x + k))) {
                    v = dark[size_t(k - 1)];
                    break;
                }
            }
            c.at(y0 + y, x0 + x) = v;
        }
}

// ---- the source files ------------------------------------------------------

std::string stripComment(const std::string& line)
{
    const size_t hash = line.find('#');
    return hash == std::string::npos ? line : line.substr(0, hash);
}

bool parseSize(const std::string& text, int& w, int& h)
{
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w % 4 == 0 && h <= 255 * 2;
}

void runStep(Canvas& c, const std::vector<std::string>& words, const std::string& where)
{
    const Args a = parseArgs(words, 1, where);
    const std::string& op = words[0];
    if (op == "base") {
        auto p = pictures.find(a.plain.empty() ? "" : a.plain[0]);
        if (p == pictures.end())
            fail(where, "no earlier picture to start from");
        if (p->second.w != c.w || p->second.h != c.h)
            fail(where, "base picture has another size");
        c.px = p->second.px;
    } else if (op == "fill") {
        for (int& v : c.px)
            v = a.at(0);
    } else if (op == "rect") {
        for (int y = a.at(1); y < a.at(1) + a.at(3); ++y)
            for (int x = a.at(0); x < a.at(0) + a.at(2); ++x)
                c.at(y, x) = a.at(4);
    } else if (op == "draw") {
        drawShape(c, a);
    } else if (op == "stone") {
        // area=X,Y,W,H lays the stone on part of the picture only.
        if (!a.named.count("area")) {
            stoneTexture(c, a);
            return;
        }
        const std::vector<int> r = a.list("area");
        if (r.size() != 4 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > c.w || r[1] + r[3] > c.h)
            fail(where, "area=X,Y,W,H inside the picture");
        Canvas part;
        part.w = r[2];
        part.h = r[3];
        part.px.assign(size_t(part.w) * part.h, 0);
        stoneTexture(part, a);
        for (int y = 0; y < part.h; ++y)
            for (int x = 0; x < part.w; ++x)
                c.at(r[1] + y, r[0] + x) = part.at(y, x);
    } else if (op == "pipe") {
        pipePiece(c, a);
    } else if (op == "sphere") {
        sphere(c, a);
    } else if (op == "emboss") {
        emboss(c, a);
    } else {
        fail(where, "unknown step " + op);
    }
}

void readSource(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        fail(path, "cannot read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    size_t i = 0;
    while (i < lines.size()) {
        const std::string where = path + ":" + std::to_string(i + 1);
        const std::vector<std::string> head = split(stripComment(lines[i]));
        ++i;
        if (head.empty())
            continue;
        if (head[0] == "shape" && head.size() == 2) {
            Shape s;
            for (; i < lines.size(); ++i) {
                const std::vector<std::string> row = split(lines[i]);
                if (row.empty())
                    break;
                if (row.size() != 1 || (s.w && int(row[0].size()) != s.w))
                    fail(path + ":" + std::to_string(i + 1), "shape rows must be one word of equal width");
                s.w = int(row[0].size());
                s.rows.push_back(row[0]);
            }
            s.h = int(s.rows.size());
            shapes[head[1]] = s;
        } else if (head[0] == "legend" && (head.size() == 2 || (head.size() == 4 && head[2] == "from"))) {
            Legend l;
            if (head.size() == 4) {
                if (!legends.count(head[3]))
                    fail(where, "no legend " + head[3]);
                l = legends[head[3]];
            }
            for (; i < lines.size(); ++i) {
                const std::vector<std::string> row = split(stripComment(lines[i]));
                if (row.empty())
                    break;
                const int index = std::atoi(row.size() == 2 ? row[1].c_str() : "-1");
                if (row[0].size() != 1 || index < 0 || index > 255)
                    fail(path + ":" + std::to_string(i + 1), "a legend line is CHAR INDEX");
                l[row[0][0]] = index;
            }
            legends[head[1]] = l;
        } else if (head[0] == "picture" && head.size() == 3) {
            Canvas c;
            if (!parseSize(head[2], c.w, c.h))
                fail(where, "bad size " + head[2]);
            c.px.assign(size_t(c.w) * c.h, 0);
            for (; i < lines.size(); ++i) {
                const std::vector<std::string> step = split(stripComment(lines[i]));
                if (step.empty()) {
                    if (stripComment(lines[i]).find_first_not_of(" \t\r") == std::string::npos &&
                        lines[i].find('#') != std::string::npos)
                        continue;  // a comment line inside the steps
                    break;
                }
                runStep(c, step, path + ":" + std::to_string(i + 1));
            }
            if (pictures.count(head[1]))
                fail(where, "picture " + head[1] + " defined twice");
            pictures[head[1]] = c;
            pictureOrder.push_back(head[1]);
        } else {
            fail(where, "expected shape, legend or picture");
        }
    }
}

// ---- output ----------------------------------------------------------------

void writeImage(std::ostream& out, const std::string& name, const Canvas& c, int y0, int h)
{
    const int w4 = c.w / 4;
    out << "const uint8_t " << name << "[" << 2 + c.w * h << "] = {\n    " << w4 << ", " << h << ",";
    int n = 0;
    for (int plane = 0; plane < 4; ++plane)
        for (int y = 0; y < h; ++y)
            for (int k = 0; k < w4; ++k) {
                out << (n++ % 24 == 0 ? "\n    " : " ") << c.get(y0 + y, 4 * k + plane) << ",";
            }
    out << "\n};\n";
}

const Canvas& need(const std::string& name, int w, int h)
{
    auto p = pictures.find(name);
    if (p == pictures.end())
        fail("pictures", "missing picture " + name);
    if (p->second.w != w || p->second.h != h)
        fail("pictures", name + " must be " + std::to_string(w) + "x" + std::to_string(h));
    return p->second;
}

void writeOutput(const std::string& path)
{
    std::ostringstream out;
    out << "// Made by picture_compiler from data/art; edit the sources, not this file.\n"
        << "#include \"display/pictures.h\"\n\nnamespace {\n\n";
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 8; ++p)
            writeImage(out, "frame" + std::to_string(s) + "_" + std::to_string(p),
                       need("frame." + std::to_string(s) + "." + std::to_string(p), 20, 20), 0, 20);
    for (int n = 0; n < 105; ++n)
        writeImage(out, "tile" + std::to_string(n), need("tile." + std::to_string(n), 20, 20), 0, 20);
    writeImage(out, "statusBar", need("statusbar", 320, 40), 0, 40);
    writeImage(out, "titleUpper", need("title", 320, 200), 0, 100);
    writeImage(out, "titleLower", need("title", 320, 200), 100, 100);
    out << "\n} // namespace\n\nconst Image* FramePieces[FRAME_SETS][FRAME_PIECES] = {\n";
    for (int s = 0; s < 3; ++s) {
        out << "    {";
        for (int p = 0; p < 8; ++p)
            out << "frame" << s << "_" << p << (p < 7 ? ", " : "");
        out << "},\n";
    }
    out << "};\n\nconst Image* TileImageBank[TILE_IMAGES] = {";
    for (int n = 0; n < 105; ++n)
        out << (n % 8 == 0 ? "\n    " : " ") << "tile" << n << ",";
    out << "\n};\n\nconst Image* StatusBarPicture = statusBar;\n"
        << "const Image* TitlePicture[2] = {titleUpper, titleLower};\n";
    // Write only when changed, so that an unchanged result rebuilds nothing.
    std::ifstream old(path);
    std::stringstream previous;
    previous << old.rdbuf();
    if (old && previous.str() == out.str())
        return;
    std::ofstream file(path);
    file << out.str();
    if (!file)
        fail(path, "cannot write");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_compiler OUTPUT.cpp SOURCE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        readSource(argv[i]);
    writeOutput(argv[1]);
    return 0;
}
