// Draws every model below a folder of the assets into one picture, and lists them in the same order.

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/build_info.h"
#include "base/log.h"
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
    std::vector<float> view;
};

Image DrawCell(const base::Shared<engine::Mesh>& model, const Options& options) {
    engine::ModelPicture picture;
    picture.model = model;
    picture.resolution = options.cellSize;
    if (!options.view.empty()) picture.view = base::FromEuler({options.view[0], options.view[1], 0});
    picture.OnLoaded();

    Image cell = picture.image();
    for (engine::Pixel& pixel : cell.pixels()) {
        const base::Color color = pixel.ToColor();
        pixel = engine::Pixel::From(base::Lerp(CELL_COLOR, color.WithAlpha(1), color.a));
    }
    return cell;
}

Image Arrange(const std::vector<Image>& cells, const Options& options) {
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(options.columns, count);
    const int pitch = options.cellSize + GAP;
    Image sheet(base::Vec2i(columns, (count + columns - 1) / columns) * pitch + GAP, GAP_COLOR);
    for (int index = 0; index < count; ++index) {
        sheet.Paste(cells[index], base::Vec2i(index % columns, index / columns) * pitch + GAP);
    }
    return sheet;
}

/// A faulty model is reported and left out, and makes the result false.
bool WriteSheet(const Options& options) {
    engine::EngineOptions engineOptions{.assetRoots = app::AssetRoots()};
    std::ranges::copy(options.moreAssets, std::back_inserter(engineOptions.assetRoots));
    const engine::Engine engine(engineOptions);

    std::vector<Image> cells;
    for (const std::string& path : engine::Assets::List(options.folder)) {
        base::Guarded(path, nullptr, [&] {
            const auto model = engine::Assets::TryLoad<engine::Mesh>(path);
            if (!model) return;
            const int index = static_cast<int>(cells.size());
            cells.push_back(DrawCell(model, options));
            const base::Bounds& box = model->bounds();
            fmt::print("row {} column {}  {:40} {:5} triangles  {:.2f} x {:.2f} x {:.2f}  bottom at {:.2f}\n",
                       index / options.columns + 1, index % options.columns + 1, path, model->triangleCount(),
                       box.size.x, box.size.y, box.size.z, box.min().y);
        });
    }
    if (cells.empty()) throw base::Error("There is no model below '{}'", options.folder);
    Arrange(cells, options).SavePng(std::filesystem::absolute(options.output));
    return base::ReportedExceptionCount() == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App commandLine("Draws models into a contact sheet.", "yumora-model-sheet");
    commandLine.add_option("folder", options.folder, "A folder of the assets")->capture_default_str();
    commandLine.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
    commandLine.add_option("--assets", options.moreAssets, "A further assets folder")->allow_extra_args(false);
    commandLine.add_option("--columns", options.columns)->check(CLI::PositiveNumber)->capture_default_str();
    commandLine.add_option("--size", options.cellSize, "Pixels for each model")->capture_default_str();
    commandLine.add_option("--view", options.view, "The camera's pitch and yaw in degrees")->expected(2);
    CLI11_PARSE(commandLine, argc, argv);

    return WriteSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    base::Log(base::LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
