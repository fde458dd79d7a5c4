#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/ShapeWatch.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// A UTF-8 label drawn with a font at `fontSize` canvas units, placed in the node's rectangle
// by its alignment. It is rasterised at the on-screen pixel size, so it stays sharp when the
// canvas is scaled.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalOverflow { Wrap, Overflow };

    Text();

    std::shared_ptr<Font> font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    // Shrinks the size (down to minSize) until the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& GetText() const { return text_; }
    void SetText(std::string value);
    // The font in use (the default font when none is set).
    Font* UsedFont() const;
    // Width of the widest line, unwrapped, in canvas units.
    float PreferredWidth() const override;
    // Height of the text wrapped in the current rectangle, in canvas units.
    float PreferredHeight() const override;

    void Draw(Painter& painter, const Affine2D& localToScreen, float alpha) override;

protected:
    void LiveChanged(bool live) override { shapeWatch_.SetLive(live); }

private:
    int FittedSize(float width, float height) const;
    // What of the fields above changes the preferred size.
    static std::size_t ShapeOf(const Component& text);

    std::string text_;
    ShapeWatch shapeWatch_{*this, &Text::ShapeOf};
    // The last measured wrapped height, since measuring draws the text.
    struct HeightMemo {
        std::string text;
        const Font* font = nullptr;
        int size = 0, wrap = 0;
        float height = 0;
    };
    mutable HeightMemo heightMemo_;
};

}  // namespace engine
