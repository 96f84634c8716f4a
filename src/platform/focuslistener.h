#pragma once
// A control that hears the focus moves inside its window, the exit of the control left before the
// enter of the one reached; an exit may refuse by putting the focus back.
class FocusListener {
public:
  virtual void DoEnter() = 0;
  virtual void DoExit() = 0;

protected:
  ~FocusListener() = default;
};
