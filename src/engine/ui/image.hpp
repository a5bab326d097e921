#pragma once

#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class RenderTexture;
struct SpriteFit;

// The edge that a filled image grows from.
BOOST_DEFINE_ENUM_CLASS(FillFrom, Left, Right, Bottom, Top)

// A sprite stretched over the rectangle, in nine slices if it has a border; without one, plain colour.
class Image : public Graphic, public SpriteHolder {
public:
    Sprite GetSprite() const override { return _sprite; }
    void SetSprite(Sprite sprite) override { _sprite = sprite; }
    // Shown in place of the sprite until it is set to none again.
    void SetOverrideSprite(Sprite sprite) { _overrideSprite = sprite; }
    // Gives the rectangle the sprite's size and a single anchor. Nothing happens without a sprite.
    void SetNativeSize();

    // How much of it shows, from 0 to 1. A plain sprite is cut off; a nine-slice grows shorter and keeps its ends.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale; }

    void Draw(Painter& painter, Color color) override;
    // Covers `area`, given in the world, with the colour wherever this image would be clear.
    void DrawAround(Painter& painter, const Rect& area, Color color) const;

private:
    void OnCreate() override;
    Sprite ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    Rect SpriteRect() const;
    SpriteFit Fit() const;

    Sprite _sprite;
    bool _nativeSize = false;
    bool _preserveAspect = false;
    bool _additive = false;
    // A factor on the width of a nine-slice's borders.
    float _borderScale = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;

    Sprite _overrideSprite;

    ENGINE_FIELDS(Image, Graphic, _sprite, _nativeSize, _preserveAspect, _additive, _borderScale, _fillFrom,
                  _fillAmount);
};

// Shows what a camera rendered into a texture, or nothing while it has none.
class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }

    void Draw(Painter& painter, Color color) override;

private:
    std::shared_ptr<RenderTexture> _texture;

    ENGINE_FIELDS(RawImage, Graphic);
};

}  // namespace engine
