/*
 * Measures how long frames take and how far apart they are presented. Each Presented call adds one
 * work time and, from the second call on, the interval since the previous one to a histogram. The
 * summary and the JSON read their quantiles from those bins.
 */
#include "platform/services/FrameTimes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

namespace platform {

void DurationHistogram::Add(double seconds) {
    seconds = std::max(seconds, 0.0);
    // Bin i holds the durations above i and up to i + 1 bin widths (bin 0 also 0): a duration on an edge
    // reads back as itself.
    const double bin = std::max(std::ceil(seconds / kBinSeconds) - 1, 0.0);
    // The last slot, kBins, takes whatever is too long for the bins. The comparison is made in
    // double, since a huge value must not be cast to size_t.
    ++bins_[bin < kBins ? size_t(bin) : size_t(kBins)];
    ++count_;
    max_ = std::max(max_, seconds);
}

double DurationHistogram::Quantile(double q) const {
    if (count_ == 0) return 0;
    // The rank counts from 1: of 10 durations, q 0.5 asks for the 5th shortest, q 0.99 for the
    // 10th, and q 0 is raised to the 1st.
    const auto rank = std::max<uint64_t>(1, uint64_t(std::ceil(std::clamp(q, 0.0, 1.0) * double(count_))));
    uint64_t seen = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        seen += bins_[size_t(bin)];
        // A bin answers with its upper edge, capped so that no quantile exceeds the longest
        // duration seen.
        if (seen >= rank) return std::min(kBinSeconds * (bin + 1), max_);
    }
    // The rank lies among the durations beyond the last bin, where only the maximum is known.
    return max_;
}

void FrameTimes::Presented(Clock::time_point frameStart, Clock::time_point presented) {
    work_.Add(std::chrono::duration<double>(presented - frameStart).count());
    if (lastPresent_) interval_.Add(std::chrono::duration<double>(presented - *lastPresent_).count());
    lastPresent_ = presented;
}

namespace {

// Milliseconds to the hundredth: finer than any bin, and free of binary noise in the JSON.
double Ms(double seconds) { return std::round(seconds * 1e5) / 100; }

std::string Figures(const DurationHistogram& h) {
    char text[96];
    std::snprintf(text, sizeof text, "median %.1f ms, p99 %.1f ms, max %.1f ms", Ms(h.Quantile(0.5)),
                  Ms(h.Quantile(0.99)), Ms(h.max()));
    return text;
}

nlohmann::ordered_json FiguresJson(const DurationHistogram& h) {
    return {{"median", Ms(h.Quantile(0.5))}, {"p99", Ms(h.Quantile(0.99))}, {"max", Ms(h.max())}};
}

}  // namespace

std::string FrameTimes::Summary() const {
    return "Window: " + std::to_string(frames()) + " frames drawn, work " + Figures(work_) + "; interval " +
           Figures(interval_);
}

std::string FrameTimes::Json() const {
    nlohmann::ordered_json json;
    json["frames"] = frames();
    json["work_ms"] = FiguresJson(work_);
    json["interval_ms"] = FiguresJson(interval_);
    return json.dump();
}

std::string FrameTimes::WriteJson(const std::string& path) const {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return "cannot write " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
    const std::string text = Json() + "\n";
    // Flushing here brings out errors of buffered data while errno still belongs to them; it is
    // saved next because fclose may overwrite it.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return {};
    const int why = written ? errno : writeError;
    return "cannot write " + path + ": " + std::strerror(why != 0 ? why : EIO);
}

}  // namespace platform
