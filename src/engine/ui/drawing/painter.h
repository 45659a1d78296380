#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math/color.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/widget_list.h"

namespace engine {

/// What widgets draw with, in the space of their own object. It clips on the processor, which keeps the batch whole.
class Painter {
public:
    struct Corner {
        base::Vec2 position;
        base::Vec2 uv;
        base::Color color;
    };

    /// Applied to everything that is drawn.
    struct Effect {
        base::Color tint;
        /// Stands in for the colours that are asked for; their alpha stays.
        std::optional<base::Color> silhouette;
        base::Vec2 offset;
    };

    /// Hides what lies on one side of a line, for as long as it lives.
    class Cut {
    public:
        Cut(Painter& painter, base::Vec2 point, base::Vec2 keptSide);
        Cut(const Cut&) = delete;
        Cut& operator=(const Cut&) = delete;
        ~Cut() { _painter._cuts.pop_back(); }

    private:
        Painter& _painter;
    };

    /// Leaves a rectangle of the object's space out of what is drawn, for as long as it lives, while the painter
    /// draws at full opacity: the part of a shadow that its opaque graphic will cover.
    class Hole {
    public:
        Hole(Painter& painter, std::optional<base::Rect> area) : _painter(painter) {
            if (painter._alpha >= 1) painter._hole = area;
        }
        Hole(const Hole&) = delete;
        Hole& operator=(const Hole&) = delete;
        ~Hole() { _painter._hole.reset(); }

    private:
        Painter& _painter;
    };

    /// Draws a list with GL.
    void Paint(const WidgetList& list);
    /// Makes the triangles of a list and sends the pictures that they show to GL, for `DrawRecorded`; `Paint` may
    /// come between. A texture that changes after a draw that reads it has been queued waits for the driver to finish
    /// that draw, so a screen's list is best recorded before anything else of the picture is drawn.
    void Record(const WidgetList& list);
    void DrawRecorded();
    /// Draws one clear triangle with the atlas, as the world's lists are drawn or as a recorded one is: GL makes
    /// what every such list needs.
    void Rehearse(bool asWorld);

    Atlas& atlas() { return _atlas; }
    /// The pixels to one unit that pictures should be made for. It holds still through small changes of scale.
    float rasterScale() const { return _rasterScale; }
    /// The nearest point that lies between pixels, if the object is drawn square and unscaled on the screen.
    base::Vec2 Snap(base::Vec2 point) const;

    void DrawBox(const base::Rect& area, const Patch& patch, base::Color color);
    /// A box of one colour.
    void DrawFlatBox(const base::Rect& area, base::Color color);
    /// The opacity of the most opaque flat box over the whole screen in the last list painted.
    float screenCover() const { return _screenCover; }
    /// The polygon must be convex.
    void DrawPolygon(Texture& texture, std::span<const Corner> corners);

    Effect effect;

private:
    /// An opaque rectangle that a widget of the list draws, in pixels.
    struct Solid {
        size_t entry = 0;
        base::Rect pixels;
    };

    /// Has the list's widgets draw into the mesh; false for an empty list.
    bool Fill(UiMesh& mesh, const WidgetList& list);
    /// False when nothing of the widget can be seen.
    bool Prepare(const WidgetList::Entry& entry);
    /// The large opaque rectangles of a screen's list.
    void FindSolids(std::span<const WidgetList::Entry> entries);
    /// The part of the prepared widget's space that the most of a solid drawn after it hides; none where the widget
    /// is turned.
    std::optional<base::Rect> HiddenArea(size_t entry, const WidgetList::Entry& prepared) const;
    void AddMask(const Widget& mask, const base::Mat4& localToWorld);
    void ApplyCut(base::Vec3 cut);
    /// The pieces of the polygon that lie outside the hole.
    void AddAroundHole(Texture& texture, const base::Rect& hole);
    void AddPolygon(Texture& texture);
    bool CoversScreen(const base::Rect& area) const;

    Atlas _atlas;
    UiMesh _mesh;
    UiMesh _recorded;
    bool _recordedTestsDepth = false;
    UiMesh* _filled = &_mesh;

    base::Mat4 _localToClip;
    float _alpha = 1;
    float _rasterScale = 1;
    bool _isOnScreen = false;
    float _screenCover = 0;
    std::optional<base::Vec2> _pixelOrigin;  ///< Where the object's origin is, while points can be snapped.
    std::vector<base::Vec3> _cuts;           ///< A point stays where `dot(cut, {x, y, 1})` is not negative.
    std::optional<base::Rect> _hole;
    std::optional<base::Rect> _hidden;  ///< Of the widget drawn, by what is drawn after it.
    std::vector<Solid> _solids;

    std::vector<Corner> _polygon;
    std::vector<Corner> _uncut;
    std::vector<Corner> _whole;
    std::vector<UiMesh::Vertex> _vertices;
};

}  // namespace engine
