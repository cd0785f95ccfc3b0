/*
 * Paints a planet pixel by pixel into a square premultiplied image. Each pixel centre inside the
 * disk becomes a point on the hemisphere facing the viewer, is turned into planet coordinates and
 * is coloured from layered value noise: sea or land by height, ice toward the poles, clouds over
 * all. The colour is then lit with diffuse light, a highlight on open sea and a bluish haze and
 * rim, and stored with the pixel's disk coverage as alpha. Fixed seeds mean a given size always
 * gives the same picture.
 */
#include "PlanetRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvo::artwork {

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 operator*(const Vec3& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
double dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Used here only on the fixed light vector and on light plus view, neither of which is zero.
Vec3 normalized(const Vec3& v) {
    return v * (1.0 / std::sqrt(dot(v, v)));
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Hermite ease: 0 at or below a, 1 at or above b, 0.5 midway; every call here has a below b.
double smoothstep(double a, double b, double v) {
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}
double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
Vec3 mix(const Vec3& a, const Vec3& b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)};
}

// Value noise on a 3-D lattice, so the surface has no seam anywhere on the sphere.
double hash(int x, int y, int z, int seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
        static_cast<std::uint32_t>(z) * 2147483647u + static_cast<std::uint32_t>(seed) * 144665u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double valueNoise(const Vec3& p, int seed) {
    // floor, not truncation, puts negative coordinates in the right cell: -0.25 lies in cell -1
    // with fraction 0.75.
    const int xi = static_cast<int>(std::floor(p.x));
    const int yi = static_cast<int>(std::floor(p.y));
    const int zi = static_cast<int>(std::floor(p.z));
    const double fx = p.x - xi, fy = p.y - yi, fz = p.z - zi;
    // The fade f²(3-2f) reaches 0 and 1 with zero slope at the cell faces, so the noise has no
    // creases there; at f = 0.5 it is 0.5.
    const double ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy),
                 uz = fz * fz * (3 - 2 * fz);
    double corners[2][2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                corners[dz][dy][dx] = hash(xi + dx, yi + dy, zi + dz, seed);
    // Blends the eight corner values along x, then y, then z; neighbouring cells share corners, so
    // the noise is continuous across them.
    const double x00 = mix(corners[0][0][0], corners[0][0][1], ux);
    const double x10 = mix(corners[0][1][0], corners[0][1][1], ux);
    const double x01 = mix(corners[1][0][0], corners[1][0][1], ux);
    const double x11 = mix(corners[1][1][0], corners[1][1][1], ux);
    return mix(mix(x00, x10, uy), mix(x01, x11, uy), uz);
}

// Each octave roughly doubles the frequency, halves the weight and takes its own seed. Dividing by
// the summed weights keeps the result within 0 to 1; for example, 3 octaves weigh 0.5 + 0.25 +
// 0.125 = 0.875.
double fbm(Vec3 p, int octaves, int seed) {
    double sum = 0, amplitude = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(p, seed + i * 17);
        norm += amplitude;
        p = p * 2.03 + Vec3{1.7, 9.2, 3.1};
        amplitude *= 0.5;
    }
    return sum / norm;
}

// Turns a point of the unit sphere into planet coordinates (axis tilted, turned).
Vec3 toPlanet(const Vec3& n) {
    const double tilt = 0.38, turn = 2.1;
    // Rotates about x by the tilt, then about y by the turn. Both rotations keep length, so the
    // point stays on the unit sphere and |y| serves as latitude.
    const double y1 = n.y * std::cos(tilt) - n.z * std::sin(tilt);
    const double z1 = n.y * std::sin(tilt) + n.z * std::cos(tilt);
    const double x2 = n.x * std::cos(turn) + z1 * std::sin(turn);
    const double z2 = -n.x * std::sin(turn) + z1 * std::cos(turn);
    return {x2, y1, z2};
}

// Takes the height from noise sampled at a noise-warped point. oceanWeight reports open water for
// the highlight: 1 for sea, 0 for land, reduced under ice.
Vec3 surfaceColour(const Vec3& p, double& oceanWeight) {
    const double latitude = std::fabs(p.y);
    Vec3 warp = p * 1.6 + Vec3{fbm(p * 2.0, 3, 7), fbm(p * 2.0, 3, 11), fbm(p * 2.0, 3, 13)} * 0.9;
    const double height = fbm(warp, 7, 1);
    const double sea = 0.53;
    const Vec3 deep{0.02, 0.11, 0.30}, shallow{0.07, 0.36, 0.58};
    const Vec3 beach{0.76, 0.70, 0.50}, lowland{0.20, 0.44, 0.18}, forest{0.10, 0.30, 0.12};
    const Vec3 desert{0.72, 0.56, 0.33}, mountain{0.45, 0.38, 0.31}, snow{0.95, 0.96, 0.98};
    Vec3 colour;
    if (height < sea) {
        colour = mix(deep, shallow, smoothstep(sea - 0.16, sea, height));
        oceanWeight = 1;
    } else {
        // h rescales land heights to 0..1. Height 0.765 gives h = 0.5: full forest, past the
        // beach, with mountain blended in by smoothstep(0.35, 0.6, 0.5) = 0.648.
        const double h = (height - sea) / (1 - sea);
        // Deserts come from their own noise and fade out as latitude goes from 0.45 to 0.7, so
        // none lie beyond 0.7.
        const double dryness =
            smoothstep(0.45, 0.7, fbm(p * 3.1, 4, 23)) * (1 - smoothstep(0.45, 0.7, latitude));
        Vec3 land = mix(lowland, forest, smoothstep(0.1, 0.35, h));
        land = mix(land, desert, dryness);
        land = mix(beach, land, smoothstep(0.0, 0.04, h));
        land = mix(land, mountain, smoothstep(0.35, 0.6, h));
        land = mix(land, snow, smoothstep(0.62, 0.75, h));
        colour = land;
        oceanWeight = 0;
    }
    // The noise term shifts latitude by at most 0.06 either way, giving the caps a ragged edge.
    const double ice = smoothstep(0.80, 0.88, latitude + (fbm(p * 4.0, 4, 31) - 0.5) * 0.12);
    oceanWeight *= 1 - ice;
    return mix(colour, snow, ice);
}

}  // namespace

QImage renderPlanet(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double radius = size / 2.0;
    const Vec3 light = normalized({-0.55, -0.45, 0.70});
    const Vec3 view{0, 0, 1};
    const Vec3 atmosphere{0.45, 0.70, 1.0};
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1..1: with size 4 the first column's centre is (0.5 - 2) / 2
            // = -0.75.
            const double px = (x + 0.5 - radius) / radius;
            const double py = (y + 0.5 - radius) / radius;
            const double r = std::sqrt(px * px + py * py);
            // Coverage of the pixel by the disk, for a smooth edge.
            const double coverage = clamp01((1 - r) * radius + 0.5);
            // Coverage is the distance inside the edge in pixels plus a half: 0.5 on the edge, 0
            // from half a pixel outside, 1 from half a pixel inside. Pixels with no coverage stay
            // transparent.
            if (coverage <= 0) continue;
            // Edge pixels lie just past r = 1, so capping r keeps the square root real and gives
            // them the rim normal; the r > 0 test covers the exact centre pixel of an odd size.
            const double rr = std::min(r, 0.99999);
            const double scale = r > 0 ? rr / r : 1;
            const Vec3 n{px * scale, py * scale, std::sqrt(1 - rr * rr)};
            const Vec3 p = toPlanet(n);

            double ocean = 0;
            Vec3 colour = surfaceColour(p, ocean);
            // Clouds drift over everything.
            const Vec3 cloudP = p * 2.4 + Vec3{fbm(p * 3.0, 3, 41), 0, fbm(p * 3.0, 3, 43)} * 1.3;
            const double clouds = smoothstep(0.52, 0.72, fbm(cloudP, 6, 51)) * 0.85;
            colour = mix(colour, Vec3{0.97, 0.98, 1.0}, clouds);

            // Negative on the night side. The blend starting at -0.18 lets light wrap a little
            // past the terminator, and the 0.03 floor below keeps the night side from pure black.
            const double diffuse = dot(n, light);
            const double lit = smoothstep(-0.18, 0.45, diffuse);  // soft terminator
            // Blinn half vector; the sharp highlight appears only where there is open ocean
            // without cloud.
            const Vec3 halfway = normalized(light + view);
            const double specular =
                std::pow(std::max(0.0, dot(n, halfway)), 60) * ocean * (1 - clouds) * 0.6;
            Vec3 shaded = colour * (0.03 + 0.97 * lit) + Vec3{1, 0.97, 0.9} * specular;

            // Atmosphere: a blue haze towards the limb, brightest on the day side.
            const double limb = std::pow(1 - n.z, 2.2);
            const double dayGlow = smoothstep(-0.35, 0.5, diffuse);
            shaded = mix(shaded, atmosphere * (0.25 + 0.9 * dayGlow),
                         clamp01(limb * 1.1) * (0.25 + 0.6 * dayGlow));
            // Only the outer tenth of the radius gets the rim.
            const double rim = smoothstep(0.90, 1.0, r) * (0.15 + 0.85 * dayGlow);
            shaded = mix(shaded, Vec3{0.62, 0.82, 1.0}, rim * 0.55);

            const double a = coverage;
            // Premultiplied storage scales each clamped channel by coverage: 0.5 at coverage 0.5
            // gives 64, with alpha 128, as lround rounds 63.75 and 127.5 up.
            auto channel = [&](double v) {
                return static_cast<int>(std::lround(clamp01(v) * a * 255));
            };
            line[x] = qRgba(channel(shaded.x), channel(shaded.y), channel(shaded.z),
                            static_cast<int>(std::lround(a * 255)));
        }
    }
    return image;
}

}  // namespace orvo::artwork
