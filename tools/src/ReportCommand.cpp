/*
 * Plays many games in parallel and writes a folder with CSV files, a gnuplot script, the plots and
 * an HTML page, then prints a JSON summary. Run checks the arguments, gnuplot and the folder
 * first, so that these errors appear before the long part. The played games are condensed into one
 * ReportFigures, from which the page, the script and the summary are all made.
 */
#include "tools/ReportCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

#include "tools/ArgumentError.h"
#include "tools/Gnuplot.h"
#include "tools/JsonLine.h"
#include "tools/NumberArg.h"
#include "tools/ParallelGames.h"
#include "tools/ProgressBar.h"
#include "tools/ReportFigures.h"
#include "tools/ReportPage.h"
#include "tools/ReportPlots.h"
#include "tools/ReportTables.h"
#include "tools/TextFile.h"

namespace tools {

namespace {

// How precise each figure of the summary line is: a median of whole numbers is one or halfway between
// two, a share is kept to a hundredth of a percent, the wall time to the millisecond.
constexpr int kMedianPlaces = 1;
constexpr int kSharePlaces = 4;
constexpr int kSecondPlaces = 3;

// Gives 0 for an empty whole, as when no deal of the run was smart.
double Fraction(int64_t part, int64_t whole) { return whole == 0 ? 0.0 : double(part) / double(whole); }

// The names are a contract: the script reads the CSV files by these names and the page links to
// them, so a rename here must be made in ReportPlots and ReportPage too.
void WriteFiles(const std::string& folder, const ReportPage::Run& run, const PlayedGames& played,
                const ReportFigures& figures) {
    const auto file = [&folder](const std::string& name) { return folder + "/" + name; };
    TextFile::Write(file("games.csv"), ReportTables::Games(played, run.seed));
    TextFile::Write(file("scores.csv"), ReportTables::Scores(figures));
    TextFile::Write(file("lengths.csv"), ReportTables::Lengths(figures));
    TextFile::Write(file("deals-by-score.csv"), ReportTables::DealsByScore(figures));
    TextFile::Write(file("bands.csv"), ReportTables::Bands(figures));
    TextFile::Write(file(ReportPlots::kScript), ReportPlots::Script(figures, run.size));
    TextFile::Write(file(ReportPage::kFile), ReportPage::Html(run, figures));
}

}  // namespace

ReportCommand::ReportCommand(CLI::App& app)
    : Command(app, "report", "Play games with the engine's bot on every core and write a difficulty report page") {
    command_.add_option("--size", size_, "board side: 10 or 8")->type_name("10|8")->required();
    command_.add_option("--games", games_, "number of games, 1 to 1000000")->type_name("N")->required();
    // The option itself is kept because Seed() has to tell an absent --seed from a given one.
    seedOption_ =
        command_.add_option("--seed", seed_, "game n (from 0) is dealt from seed S + n (default: from the clock)")
            ->type_name("S");
    command_.add_option("--out", out_, "folder of the page (index.html), its plots and CSV files; created if missing")
        ->type_name("DIR")
        ->required();
}

// Compares the text itself, so a form such as "010" is refused although its value is 10.
int32_t ReportCommand::Size() const {
    if (size_ != "10" && size_ != "8") throw ArgumentError("--size", size_, "10 or 8");
    return size_ == "10" ? 10 : 8;
}

// A seed from the clock differs between runs, but it is still written to the page and the summary,
// so such a run can be repeated by passing it to --seed.
uint64_t ReportCommand::Seed() const {
    if (seedOption_->count() > 0) return NumberArg::Unsigned("--seed", seed_);
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// An existing folder is accepted, since create_directories reports no error for one. Failures are
// collected in an error_code so that they come out as an ArgumentError naming --out.
void ReportCommand::PrepareFolder() const {
    std::error_code error;
    std::filesystem::create_directories(out_, error);
    if (error) throw ArgumentError("--out", out_, "a folder that can be created (" + error.message() + ")");
    if (!std::filesystem::is_directory(out_, error)) throw ArgumentError("--out", out_, "a folder");
    // Creating files in a folder takes both write and search permission.
    if (access(out_.c_str(), W_OK | X_OK) != 0) throw ArgumentError("--out", out_, "a folder this user can write in");
}

void ReportCommand::Run() {
    const int32_t size = Size();
    const int64_t games = NumberArg::Bounded("--games", games_, 1, 1'000'000);
    // Read once and kept: a second call without --seed would read the clock again and give another
    // number.
    const uint64_t seed = Seed();
    if (!Gnuplot::Available())
        throw std::runtime_error(
            "the report draws its plots with gnuplot, and none is on PATH (Debian: apt-get "
            "install gnuplot-nox)");
    PrepareFolder();

    const auto start = std::chrono::steady_clock::now();
    const int threads = ParallelGames::UsableCores();
    PlayedGames played;
    {
        // The bar is drawn only when stderr is a terminal, so redirected output gets no control
        // characters.
        ProgressBar bar(isatty(STDERR_FILENO) ? stderr : nullptr, games, "games");
        bar.Show(0);
        // Play calls back on this thread, not on its workers, so the bar needs no lock. It
        // rethrows a game's failure, and then no report files are written.
        played = ParallelGames::Play(size, seed, games, threads, [&bar](int64_t done, int64_t) { bar.Show(done); });
    }
    const ReportFigures figures = ReportFigures::Of(played);
    const ReportPage::Run run{size, games, seed};
    WriteFiles(out_, run, played, figures);
    // Has to come after WriteFiles, because gnuplot reads the script and the CSV files from the
    // folder.
    Gnuplot::Run(out_, ReportPlots::kScript);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    // The smart share is taken of all deals, the band shares of the smart deals only: with 200
    // deals, 50 of them smart and 30 of those in band 0, smart_share is 0.25 and best_set_share
    // 0.6.
    const DealTally& deals = figures.deals;
    JsonLine()
        .Int("games", games)
        .Int("size", size)
        .Unsigned("seed", seed)
        .Rounded("median_score", figures.score.median, kMedianPlaces)
        .Rounded("median_deals", figures.length.median, kMedianPlaces)
        .Rounded("smart_share", Fraction(deals.Smart(), deals.All()), kSharePlaces)
        .Rounded("best_set_share", Fraction(deals.bands[0], deals.Smart()), kSharePlaces)
        .Rounded("better_set_share", Fraction(deals.bands[1], deals.Smart()), kSharePlaces)
        .Rounded("second_worst_set_share", Fraction(deals.bands[2], deals.Smart()), kSharePlaces)
        .String("page", out_ + "/" + ReportPage::kFile)
        .Int("threads", threads)
        .Rounded("wall_seconds", elapsed.count(), kSecondPlaces)
        .Print();
}

}  // namespace tools
