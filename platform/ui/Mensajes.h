// The one message-box service. Styles, buttons and answers use the classic message-box
// numbers (vbYesNo + vbQuestion ...), so screens read as their users know them. The programs
// show a real QMessageBox; tests install a script that records and answers each box.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace plataforma {

// Buttons.
constexpr int vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3,
              vbYesNo = 4, vbRetryCancel = 5;
// Icons.
constexpr int vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64;
// Default button.
constexpr int vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512;
// Answers.
constexpr int vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6,
              vbNo = 7;

struct CajaMensaje {
  QString texto;
  int estilo = vbOKOnly;
  QString titulo;

  int Botones() const { return estilo & 0x0F; }
  int Icono() const { return estilo & 0x70; }
  int BotonDefecto() const { return estilo & 0x300; }
};

class ServicioMensajes {
 public:
  virtual ~ServicioMensajes() = default;
  virtual int Muestre(const CajaMensaje& caja) = 0;
  virtual void Beep() = 0;
};

// Replaces the service (tests); null restores the real one.
void InstaleServicioMensajes(ServicioMensajes* servicio);
ServicioMensajes& Mensajes();

// A box; an empty title means the program's title.
int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = QString());
void Beep();
// How many boxes the program has shown: code that runs handlers tells by it whether one came.
int CajasMostradas();
// How many boxes are up now, each in its own event loop until the user closes it.
int CajasAbiertas();

// The program's title, shown on boxes without a title of their own.
void FijeTituloProgramaMensajes(const QString& titulo);
QString TituloProgramaMensajes();

// The real box the program shows for `caja`, not yet shown: Spanish buttons in the classic
// order, its default and escape buttons set.
std::unique_ptr<QMessageBox> CreeCajaQt(const CajaMensaje& caja);
// Runs such a box in its own event loop until the user closes it; answers the button chosen.
int EjecuteCajaQt(QMessageBox& box, const CajaMensaje& caja);

// The answer a box gives when closed without choosing: its default button.
int RespuestaDefecto(const CajaMensaje& caja);

}  // namespace plataforma
