// part_costs
// Measures what each kind of part of a page holds in memory once it is shown, its widget included,
// beside what the viewer's memory budget charges for it. Each page is scrolled through, so that
// every widget has been made. A part's cost is the growth of the heap from a page of a thousand of
// them to one of three thousand, over two thousand. Then the same for pictures as their decoders
// read them: the most that the process held while a picture was decoded, beside the most that was
// charged meanwhile, the decoder's own memory included. Ends with a failure when a charge is less
// than 85% or more than 150% of its cost. The last line is JSON.

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "bench/jpeg_bytes.h"
#include "html/view/page_view.h"
#include "html/view/picture_files.h"
#include "platform/free_memory.h"

namespace tovrik::html {
namespace {

constexpr int kFewer = 1000;
constexpr int kMore = 3000;
constexpr double kLeastCharge = 0.85;
constexpr double kMostCharge = 1.5;

struct Part {
    const char* Name;
    std::string Opening;
    std::string Unit;
};

// Each "#" of the text becomes the number of its copy, for parts that must differ.
std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        for (const char c : text) {
            if (c == '#') {
                repeated += std::to_string(i);
            } else {
                repeated += c;
            }
        }
    }
    return repeated;
}

const Part kParts[] = {
    {"paragraph", "", "<p>p"},
    {"font_run", "<p>", "<b>b</b>"},
    {"picture", "", "<img src=none.png>"},
    {"rule", "", "<hr>"},
    {"table_row", "<table>", "<tr><td>c"},
    {"table", "", "<table><tr><td>c</table>"},
    {"link", "<p>", "<a href=x>a</a>"},
    {"long_link", "<p>", "<a href=" + std::string(60, 'x') + ">a</a>"},
    {"anchor", "<p>", "<a name=a#>"},
    {"form", "", "<form>"},
    {"hidden_field", "<form>", "<input type=hidden name=h value=v>"},
    {"check_box", "<form>", "<input type=checkbox>"},
    {"edit_box", "<form>", "<input>"},
    {"button", "<form>", "<input type=submit>"},
    {"drop_down", "<form>", "<select><option>one</select>"},
    {"drop_down_300", "<form>", "<select>" + Repeat("<option>an option", 300) + "</select>"},
    {"list_box_300", "<form>", "<select size=5>" + Repeat("<option>an option", 300) + "</select>"},
    {"drop_down_wide", "<form>",
     "<select>" + Repeat("<option>" + std::string(80, 'w'), 30) + "</select>"},
    {"text_area", "<form>", "<textarea></textarea>"},
    {"text_area_300", "<form>", "<textarea>" + Repeat("a line\n", 300) + "</textarea>"},
    {"text_area_wide", "<form>",
     "<textarea>" + Repeat(std::string(200, 'w') + '\n', 10) + "</textarea>"},
};

std::int64_t HeapInUse() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

// Takes all it is asked for, and counts it.
struct CountingAccount final : MemoryAccount {
    bool Take(std::int64_t bytes) override {
        Hold(bytes);
        return true;
    }
    void Hold(std::int64_t bytes) override {
        Held += bytes;
        Most = std::max(Most, Held);
    }
    void GiveBack(std::int64_t bytes) override { Held -= bytes; }

    std::int64_t Held = 0;
    std::int64_t Most = 0;
};

// A line of /proc/self/status, in bytes.
std::int64_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ':')) {
            return std::stoll(line.substr(key.size() + 1)) * 1024;
        }
    }
    return 0;
}

// From now on VmHWM counts from what the process holds now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr int kPictureSide = 3000;

std::string Png(const QImage& image) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    image.save(&file, "PNG");
    return file.data().toStdString();
}

struct PictureFile {
    const char* Name;
    std::string Bytes;
};

struct Held {
    std::int64_t Heap = 0;
    std::int64_t Charged = 0;
};

class PartCosts {
public:
    PartCosts() {
        View.resize(800, 600);
        View.show();
        DisplaySettings settings = View.Settings();
        settings.Memory = Account;
        View.SetSettings(settings);
    }

    bool Run() {
        bool kept = true;
        std::printf("%-16s %10s %10s %6s\n", "part", "cost", "charge", "ratio");
        for (const Part& part : kParts) {
            const Held fewer = Show(part, kFewer);
            const Held more = Show(part, kMore);
            const double cost = double(more.Heap - fewer.Heap) / (kMore - kFewer);
            const double charge = double(more.Charged - fewer.Charged) / (kMore - kFewer);
            const double ratio = charge / cost;
            const bool fair = ratio >= kLeastCharge && ratio <= kMostCharge;
            kept = kept && fair;
            std::printf("%-16s %10.0f %10.0f %6.2f%s\n", part.Name, cost, charge, ratio,
                        fair ? "" : "  <- the charge has drifted from the cost");
            Json += std::string(Json.empty() ? "{" : ",") + '"' + part.Name + R"(":{"cost":)" +
                    std::to_string(static_cast<std::int64_t>(cost)) + R"(,"charge":)" +
                    std::to_string(static_cast<std::int64_t>(charge)) + '}';
        }
        kept = RunPictures() && kept;
        std::printf("%s}\n", Json.c_str());
        return kept;
    }

    bool RunPictures() {
        QImage photo(kPictureSide, kPictureSide, QImage::Format_RGB32);
        for (int y = 0; y < kPictureSide; ++y) {
            for (int x = 0; x < kPictureSide; ++x) {
                photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
            }
        }
        const PictureFile pictures[] = {
            {"jpeg.jpg", JpegBytes(photo, JpegScans::One)},
            {"progressive.jpg", FullColour(JpegBytes(photo, JpegScans::Progressive))},
            {"png.png", Png(photo)},
        };
        const QTemporaryDir folder;
        bool kept = true;
        for (const PictureFile& picture : pictures) {
            const std::string path = folder.filePath(picture.Name).toStdString();
            std::ofstream(path, std::ios::binary) << picture.Bytes;
            ReturnFreedMemory();
            const auto account = std::make_shared<CountingAccount>();
            ResetPeak();
            const std::int64_t before = StatusBytes("VmRSS");
            const LoadedPicture loaded = LoadImageAndMask(path, account);
            const auto cost = static_cast<double>(StatusBytes("VmHWM") - before);
            kept = Report(picture.Name, cost, static_cast<double>(account->Most)) && kept &&
                   loaded.Bitmap != nullptr;
        }
        return kept;
    }

    bool Report(const char* name, double cost, double charge) {
        const double ratio = charge / cost;
        const bool fair = ratio >= kLeastCharge && ratio <= kMostCharge;
        std::printf("%-16s %10.0f %10.0f %6.2f%s\n", name, cost, charge, ratio,
                    fair ? "" : "  <- the charge has drifted from the cost");
        Json += std::string(Json.empty() ? "{" : ",") + '"' + name + R"(":{"cost":)" +
                std::to_string(static_cast<std::int64_t>(cost)) + R"(,"charge":)" +
                std::to_string(static_cast<std::int64_t>(charge)) + '}';
        return fair;
    }

private:
    // What the view holds with `count` parts shown, beyond what it holds with none.
    Held Show(const Part& part, int count) {
        View.LoadFromBuffer("<p>p");
        QApplication::processEvents();
        ReturnFreedMemory();
        const Held before{HeapInUse(), Account->Held};
        View.LoadFromBuffer(part.Opening + Repeat(part.Unit, count));
        for (int steps = 0; View.ScrollPos() == steps; steps += 30) {
            View.SetScrollPos(steps + 30);
        }
        QApplication::processEvents();
        return {HeapInUse() - before.Heap, Account->Held - before.Charged};
    }

    std::shared_ptr<CountingAccount> Account = std::make_shared<CountingAccount>();
    TPageView View;
    std::string Json;
};

}  // namespace
}  // namespace tovrik::html

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    return tovrik::html::PartCosts().Run() ? 0 : 1;
}
