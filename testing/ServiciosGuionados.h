// Scripted stand-ins for the desktop services, so tests see every box, modal form and ending
// of the program. Each installs itself while it lives.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/ui/EjecutorModal.h"
#include "platform/ui/FinPrograma.h"
#include "platform/ui/Mensajes.h"

class QDialog;

namespace pruebas {

// Records each box and answers from a queue; with the queue empty, the box's default button.
// Set to a gesture, it shows instead the program's real box in its own event loop, as the
// program does, and the user closes it by that gesture once the loop runs.
class MensajesGuionados : public plataforma::ServicioMensajes {
 public:
  enum class Cierre { Guion, Enter, Escape, Tab, Clic };
  Cierre cierre = Cierre::Guion;

  MensajesGuionados();
  ~MensajesGuionados() override;

  void Responda(int respuesta) { respuestas_.push_back(respuesta); }
  // Runs when a box is shown, after it is recorded (for example to check state meanwhile).
  std::function<void(const plataforma::CajaMensaje&)> alMostrar;

  const std::vector<plataforma::CajaMensaje>& Cajas() const { return cajas_; }
  std::vector<QString> Textos() const;
  int Beeps() const { return beeps_; }

  int Muestre(const plataforma::CajaMensaje& caja) override;
  void Beep() override { ++beeps_; }

 private:
  std::vector<plataforma::CajaMensaje> cajas_;
  std::deque<int> respuestas_;
  int beeps_ = 0;
};

// Drives modal forms by object name; a form without a script is recorded and rejected.
class EjecutorModalGuionado : public plataforma::EjecutorModal {
 public:
  using Guion = std::function<int(QDialog&)>;
  EjecutorModalGuionado();
  ~EjecutorModalGuionado() override;

  void Guione(const QString& nombreForma, Guion guion) { guiones_[nombreForma] = std::move(guion); }
  // Shows `forma` through the program's modal runner with `guion` as its script for this showing
  // only: the form's script before (or none) is back once it returns, so a later form of that
  // name never runs a script whose captures are gone.
  int MuestreConGuion(QDialog& forma, Guion guion);
  const std::vector<QString>& Mostradas() const { return mostradas_; }

  int Ejecute(QDialog& forma) override;

 private:
  std::map<QString, Guion> guiones_;
  std::vector<QString> mostradas_;
};

// Thrown where the program would have ended.
struct ProgramaTerminado : std::runtime_error {
  explicit ProgramaTerminado(int c) : std::runtime_error("programa terminado"), codigo(c) {}
  int codigo;
};

class FinGuionado : public plataforma::ServicioFin {
 public:
  FinGuionado();
  ~FinGuionado() override;
  [[noreturn]] void Termine(int codigo) override;
  int veces = 0;
};

}  // namespace pruebas
