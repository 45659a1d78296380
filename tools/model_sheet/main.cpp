// Draws every model below a folder of the assets into one picture, and lists them in the same order. With --pictures it
// lays out pictures instead, such as screenshots, in the order given.

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "base/log.h"
#include "device/files.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/model/model_picture.h"

namespace {

using engine::Image;

constexpr int GAP = 8;
constexpr engine::Pixel GAP_COLOR{255, 255, 255, 255};
constexpr base::Color CELL_COLOR{0.7f, 0.82f, 0.9f, 1};

struct Options {
    std::string folder = "models";
    std::filesystem::path output = "models.png";
    std::vector<std::filesystem::path> moreAssets;
    int columns = 6;
    int cellSize = 240;
    // Empty, or exactly two angles: DrawCell reads both after testing only for empty, and relies
    // on expected(2) in main.
    std::vector<float> view;
    std::vector<std::filesystem::path> pictures;
    int shrink = 1;
};

// Renders one model and lays it on the cell colour. The picture's fields are set before OnLoaded,
// and its image is read after.
Image DrawCell(const base::Shared<engine::Mesh>& model, const Options& options) {
    engine::ModelPicture picture;
    picture.model = model;
    picture.resolution = options.cellSize;
    if (!options.view.empty()) picture.view = base::FromEuler({options.view[0], options.view[1], 0});
    picture.OnLoaded();

    Image cell = picture.image();
    for (engine::Pixel& pixel : cell.pixels()) {
        const base::Color color = pixel.ToColor();
        // Blends by the picture's alpha: 0 gives CELL_COLOR, 1 the model's own colour. At alpha
        // 0.5 a red of 1 becomes 0.7 + 0.5 * 0.3 = 0.85. Both ends have alpha 1, so the cell comes
        // out opaque.
        pixel = engine::Pixel::From(base::Lerp(CELL_COLOR, color.WithAlpha(1), color.a));
    }
    return cell;
}

/// Cells as large as the largest of them, in rows of `columns`.
Image Arrange(const std::vector<Image>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // Fewer cells than columns make a narrower sheet, without empty slots. There must be at least
    // one cell, or the row count below divides by zero; WriteSheet throws before that, and main
    // asks for a picture sheet only when pictures are given.
    columns = std::min(columns, count);
    base::Vec2i cellSize{0, 0};
    for (const Image& cell : cells) cellSize = glm::max(cellSize, cell.size());
    const base::Vec2i pitch = cellSize + GAP;
    // The row count is rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. A pitch holds
    // one gap, and the last GAP closes the far edges: 3 columns of 240 pixels are 3 * 248 + 8 =
    // 752 wide.
    Image sheet(base::Vec2i(columns, (count + columns - 1) / columns) * pitch + GAP, GAP_COLOR);
    for (int index = 0; index < count; ++index) {
        sheet.Paste(cells[index], base::Vec2i(index % columns, index / columns) * pitch + GAP);
    }
    return sheet;
}

/// Each pixel of the result is the mean of a square of `factor` x `factor` pixels.
Image Shrink(const Image& image, int factor) {
    if (factor == 1) return image;
    // Integer division drops the pixels that fill no whole square: 101 pixels at factor 2 become
    // 50, and the last one is not read.
    Image small(image.size() / factor);
    for (int y = 0; y < small.size().y; ++y) {
        for (int x = 0; x < small.size().x; ++x) {
            // Summed in int, since a channel's uint8_t would overflow: four pixels of 255 make
            // 1020.
            glm::ivec4 sum{0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const engine::Pixel& pixel = image.at(x * factor + dx, y * factor + dy);
                    sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            const glm::ivec4 mean = sum / (factor * factor);
            small.at(x, y) = {static_cast<uint8_t>(mean.r), static_cast<uint8_t>(mean.g), static_cast<uint8_t>(mean.b),
                              static_cast<uint8_t>(mean.a)};
        }
    }
    return small;
}

// Needs no engine, unlike WriteSheet. One unreadable file throws before anything is saved, so no
// partial sheet is written.
void WritePictureSheet(const Options& options) {
    std::vector<Image> cells;
    for (const std::filesystem::path& file : options.pictures) {
        const std::optional<std::string> bytes = device::Files::Read(file);
        std::optional<Image> picture = bytes ? Image::Decode(*bytes) : std::nullopt;
        if (!picture) throw base::Error("'{}' is not a picture that can be read", file.string());
        cells.push_back(Shrink(*picture, options.shrink));
    }
    Arrange(cells, options.columns).SavePng(std::filesystem::absolute(options.output));
}

/// A faulty model is reported and left out, and makes the result false.
bool WriteSheet(const Options& options) {
    engine::EngineOptions engineOptions{.assetRoots = app::AssetRoots()};
    std::ranges::copy(options.moreAssets, std::back_inserter(engineOptions.assetRoots));
    // Not named again, but it lives until the return, so that models are loaded and drawn while an
    // engine exists.
    const engine::Engine engine(engineOptions);

    std::vector<Image> cells;
    for (const std::string& path : engine::Assets::List(options.folder)) {
        base::Guarded(path, nullptr, [&] {
            const auto model = engine::Assets::TryLoad<engine::Mesh>(path);
            if (!model) return;
            // Only drawn models move the index on, so the printed places match the sheet: with 6
            // columns, index 7 is row 2, column 2. Arrange uses fewer columns only when all cells
            // fit in one row, where the numbers still agree.
            const int index = static_cast<int>(cells.size());
            cells.push_back(DrawCell(model, options));
            const base::Bounds& box = model->bounds();
            fmt::print("row {} column {}  {:40} {:5} triangles  {:.2f} x {:.2f} x {:.2f}  bottom at {:.2f}\n",
                       index / options.columns + 1, index % options.columns + 1, path, model->triangleCount(),
                       box.size.x, box.size.y, box.size.z, box.min().y);
        });
    }
    // Also reached when the folder has models but none of them could be drawn.
    if (cells.empty()) throw base::Error("There is no model below '{}'", options.folder);
    Arrange(cells, options.columns).SavePng(std::filesystem::absolute(options.output));
    return base::ReportedExceptionCount() == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Draws models into a contact sheet.", "yumora-model-sheet");
    commandLine.add_option("folder", options.folder, "A folder of the assets")->capture_default_str();
    commandLine.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    // One value for each --assets, so that it does not swallow a folder that follows; the option
    // is repeated for more.
    commandLine.add_option("--assets", options.moreAssets, "A further assets folder")->allow_extra_args(false);
    commandLine.add_option("--columns", options.columns)->check(CLI::PositiveNumber)->capture_default_str();
    commandLine.add_option("--size", options.cellSize, "Pixels for each model")->capture_default_str();
    commandLine.add_option("--view", options.view, "The camera's pitch and yaw in degrees")->expected(2);
    commandLine.add_option("--pictures", options.pictures, "PNG files to lay out in place of models")
        ->check(CLI::ExistingFile);
    commandLine.add_option("--shrink", options.shrink, "Pictures become this many times smaller")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // On a parse error or --help the macro itself returns from main with CLI11's exit code.
    CLI11_PARSE(commandLine, argc, argv);

    // With --pictures, the folder, --assets, --size and --view have no effect.
    if (!options.pictures.empty()) {
        WritePictureSheet(options);
        return EXIT_SUCCESS;
    }
    return WriteSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
