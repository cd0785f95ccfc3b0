// Makes the program's three sounds as 16-bit mono WAV files: a lock click, a bell-like
// ting and a cash-till ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// Adds a decaying sine partial starting at `start` seconds.
void partial(Samples& out, double start, double frequency, double amplitude, double decay) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / kRate;
        const double attack = std::min(1.0, t * 2000);  // 0.5 ms, no click at the onset
        out[i] += amplitude * attack * std::exp(-t / decay) * std::sin(2 * kPi * frequency * t);
    }
}

// Adds a short burst of filtered noise (the mechanical part of a click).
void noiseBurst(Samples& out, double start, double length, double amplitude, double brightness,
                unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    double low = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        low += brightness * (noise(random) - low);
        out[first + i] += amplitude * std::exp(-t / (length / 5)) * low;
    }
}

// A bell: inharmonic partials with longer decays for the lower ones.
void bell(Samples& out, double start, double fundamental, double amplitude, double decay) {
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40};
    const double levels[] = {1.0, 0.45, 0.55, 0.25, 0.18};
    for (int k = 0; k < 5; ++k) {
        partial(out, start, fundamental * ratios[k], amplitude * levels[k], decay / (1 + k * 0.6));
    }
}

void writeWav(const std::string& path, Samples samples) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    const double gain = peak > 0 ? 0.85 / peak : 1;
    // A short fade at the end so the file never stops with a click.
    const std::size_t fade = std::min<std::size_t>(samples.size(), kRate / 100);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= double(i) / double(fade);

    std::vector<std::int16_t> pcm;
    for (double s : samples)
        pcm.push_back(static_cast<std::int16_t>(std::lround(s * gain * 32767)));
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::ofstream file(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    file.write("RIFF", 4);
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    file.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
}

Samples lockClick() {
    Samples out = silence(0.16);
    noiseBurst(out, 0.000, 0.012, 0.9, 0.55, 1);
    partial(out, 0.000, 2300, 0.35, 0.010);
    noiseBurst(out, 0.045, 0.018, 1.0, 0.35, 2);  // the latch falling into place
    partial(out, 0.045, 1250, 0.45, 0.018);
    partial(out, 0.045, 3100, 0.20, 0.008);
    return out;
}

Samples ting() {
    Samples out = silence(1.3);
    bell(out, 0.0, 1568, 0.8, 0.55);
    return out;
}

Samples till() {
    Samples out = silence(1.4);
    // The drawer's mechanism, then the bell, then the coins settling.
    noiseBurst(out, 0.00, 0.05, 0.8, 0.25, 3);
    partial(out, 0.00, 180, 0.5, 0.03);
    bell(out, 0.06, 2093, 0.7, 0.45);
    bell(out, 0.06, 2637, 0.35, 0.35);
    std::mt19937 random(9);
    std::uniform_real_distribution<double> when(0.25, 0.55), pitch(4200, 6800);
    for (int i = 0; i < 7; ++i) partial(out, when(random), pitch(random), 0.12, 0.03);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvo_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    writeWav(folder + "/lock.wav", lockClick());
    writeWav(folder + "/ting.wav", ting());
    writeWav(folder + "/till.wav", till());
    return 0;
}
