#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class StackLayout;
class Widget;
}  // namespace engine

/// Small components that content hangs on a widget.
namespace salon {

/// Shakes its button on every click. Not for one with the standard click, which ignores a tweening button.
class ButtonPressEffect : public Component {
 public:
  void OnCreate() override;
};

/// Lets touches through the parts of its image that are less opaque than this.
class AlphaHitButton : public Component {
 public:
  float m_MinAlphaForHit = 1;

  void OnStart() override;
};

/// Holds a state of its node's animator at a position that is set from outside.
class AnimationTransition : public Component {
 public:
  std::string stateName;
  int layer = 0;

  /// From 0 to 1.
  float Progress() const { return currentProgress; }
  void SetProgress(float progress);

  void OnUpdate() override { SetProgress(currentProgress); }

 private:
  Ref<Animator> anim;
  float currentProgress = 0;
  float lastProgress = 0;
};

/// Asks for the cross-promotion and the banner when its node's animator reaches the event "ShowCrossPromo".
class AnimationEventOnStart : public Component {
 public:
  void ShowCrossPromo();

  void OnClipEvent(std::string_view name) override;
};

/// Scales its node with the screen's width.
class BackroundScaler : public Component {
 public:
  Vec2 m_ReferenceResolution{1080, 1920};

  void OnUpdate() override;
};

/// Grows and shrinks a row around its children, and keeps it centred while they are few.
class ContentSizeFitterExt : public Component {
 public:
  Ref<Widget> _rect;
  Ref<StackLayout> _layout;
  float _scaleSpeed = 5;

  void OnLateUpdate() override;

 private:
  Vec2 ChildrenExtent() const;
};

/// Adds its links to the consent screen.
class PrivacyLinkController : public Component {
 public:
  std::vector<std::string> LinksToAdd;

  void OnStart() override { Start(AddLinks()); }

 private:
  Routine AddLinks();
};

}  // namespace salon
