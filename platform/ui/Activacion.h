// The classic form's activation event: the screen became the window the user works in. Inside
// the main window's desktop that is its child window becoming the active one (also when it is
// first shown); a screen shown on its own, its own window's activation.
#pragma once

#include <functional>

class QWidget;

namespace plataforma {

// The handler lives with the screen; it runs after the activation, never inside a show.
void InstaleActivacion(QWidget* pantalla, std::function<void()> alActivarse);

}  // namespace plataforma
