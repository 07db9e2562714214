// Looking components up by class: GetComponent and ComponentCast answer as
// dynamic_cast would, whether the class has a kind tag (declared with
// ComponentOf or ComponentBase) or not, for exact classes, tagged and
// untagged bases, classes derived from a concrete one, interfaces and
// const classes.

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"

namespace wardlux {
namespace {

// A tagged base, two concrete classes of it, and one derived further.
class Shape : public ComponentBase<Shape> {};
class Circle final : public ComponentOf<Circle, Shape> {};
class Square : public ComponentOf<Square, Shape> {};
class Tile : public Square {};
class RoundTile final : public ComponentOf<RoundTile, Square> {};

// A base without a tag and a class of it.
class Untagged : public Component {};
class Plain final : public ComponentOf<Plain, Untagged> {};

// An interface that is not a component.
class Clickable {
 public:
  virtual ~Clickable() = default;
};
class Knob final : public ComponentOf<Knob>, public Clickable {};

// What dynamic_cast says of every pair, which the lookups must agree with.
template <typename T>
void ExpectAgreesWithDynamicCast(Component& component) {
  EXPECT_EQ(ComponentCast<T>(&component), dynamic_cast<T*>(&component))
      << typeid(component).name() << " as " << typeid(T).name();
}

template <typename... Ts>
void ExpectAllAgree(Component& component) {
  (ExpectAgreesWithDynamicCast<Ts>(component), ...);
}

TEST(ComponentLookupTest, CastsAgreeWithDynamicCast) {
  Circle circle;
  Square square;
  Tile tile;
  RoundTile roundTile;
  Plain plain;
  Knob knob;
  for (Component* component :
       std::initializer_list<Component*>{&circle, &square, &tile, &roundTile, &plain, &knob}) {
    ExpectAllAgree<Shape, Circle, Square, Tile, RoundTile, Untagged, Plain, Knob, Clickable,
                   const Shape, const Square, Component>(*component);
  }
  EXPECT_EQ(ComponentCast<Shape>(nullptr), nullptr);
}

TEST(ComponentLookupTest, GetComponentFindsTheFirstOfAClassOrItsDerived) {
  SceneObject object;
  Plain& plain = object.AddComponent<Plain>();
  Tile& tile = object.AddComponent<Tile>();
  Circle& circle = object.AddComponent<Circle>();
  Knob& knob = object.AddComponent<Knob>();

  EXPECT_EQ(object.GetComponent<Shape>(), &tile);
  EXPECT_EQ(object.GetComponent<Square>(), &tile);
  EXPECT_EQ(object.GetComponent<Tile>(), &tile);
  EXPECT_EQ(object.GetComponent<Circle>(), &circle);
  EXPECT_EQ(object.GetComponent<const Circle>(), &circle);
  EXPECT_EQ(object.GetComponent<RoundTile>(), nullptr);
  EXPECT_EQ(object.GetComponent<Untagged>(), &plain);
  EXPECT_EQ(object.GetComponent<Plain>(), &plain);
  EXPECT_EQ(object.GetComponent<Clickable>(), static_cast<Clickable*>(&knob));
  EXPECT_EQ(object.GetComponent<Component>(), &plain);

  // A copy is of the same class as what it was copied from.
  std::unique_ptr<Component> copy = circle.Clone();
  EXPECT_EQ(ComponentCast<Circle>(copy.get()), copy.get());
  EXPECT_EQ(ComponentCast<Square>(copy.get()), nullptr);
}

}  // namespace
}  // namespace wardlux
