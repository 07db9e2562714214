// Looking components up by class: GetComponent and ComponentCast answer as
// dynamic_cast would, whether the class has a kind tag (declared with
// ComponentOf or ComponentBase) or not, for exact classes, tagged and
// untagged bases, classes derived from a concrete one, interfaces and
// const classes.

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"

namespace wardlux::testing {
namespace {

// A tagged base, two concrete classes of it, and one derived further.
class Shape : public engine::ComponentBase<Shape> {};
class Circle final : public engine::ComponentOf<Circle, Shape> {};
class Square : public engine::ComponentOf<Square, Shape> {};
class Tile : public Square {};
class RoundTile final : public engine::ComponentOf<RoundTile, Square> {};

// A base without a tag and a class of it.
class Untagged : public engine::Component {};
class Plain final : public engine::ComponentOf<Plain, Untagged> {};

// An interface that is not a component.
class Clickable {
 public:
  virtual ~Clickable() = default;
};
class Knob final : public engine::ComponentOf<Knob>, public Clickable {};

// What dynamic_cast says of every pair, which the lookups must agree with.
template <typename T>
void ExpectAgreesWithDynamicCast(engine::Component& component) {
  EXPECT_EQ(engine::ComponentCast<T>(&component), dynamic_cast<T*>(&component))
      << typeid(component).name() << " as " << typeid(T).name();
}

template <typename... Ts>
void ExpectAllAgree(engine::Component& component) {
  (ExpectAgreesWithDynamicCast<Ts>(component), ...);
}

TEST(ComponentLookupTest, CastsAgreeWithDynamicCast) {
  Circle circle;
  Square square;
  Tile tile;
  RoundTile roundTile;
  Plain plain;
  Knob knob;
  for (engine::Component* component : std::initializer_list<engine::Component*>{
           &circle, &square, &tile, &roundTile, &plain, &knob}) {
    ExpectAllAgree<Shape, Circle, Square, Tile, RoundTile, Untagged, Plain, Knob, Clickable,
                   const Shape, const Square, engine::Component>(*component);
  }
  EXPECT_EQ(engine::ComponentCast<Shape>(nullptr), nullptr);
}

TEST(ComponentLookupTest, GetComponentFindsTheFirstOfAClassOrItsDerived) {
  engine::SceneObject object;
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
  EXPECT_EQ(object.GetComponent<engine::Component>(), &plain);

  // A copy is of the same class as what it was copied from.
  std::unique_ptr<engine::Component> copy = circle.Clone();
  EXPECT_EQ(engine::ComponentCast<Circle>(copy.get()), copy.get());
  EXPECT_EQ(engine::ComponentCast<Square>(copy.get()), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
