#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

namespace plataforma {
namespace {

std::vector<int> BotonesDe(int botones) {
  switch (botones) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

QMessageBox::StandardButton BotonQt(int respuesta) {
  switch (respuesta) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    default: return QMessageBox::No;
  }
}

// The buttons' captions, whatever Qt's own language.
QString TextoBoton(int respuesta) {
  switch (respuesta) {
    case vbOK: return QStringLiteral("Aceptar");
    case vbCancel: return QStringLiteral("Cancelar");
    case vbAbort: return QStringLiteral("Anular");
    case vbRetry: return QStringLiteral("Reintentar");
    case vbIgnore: return QStringLiteral("Ignorar");
    case vbYes: return QStringLiteral("Sí");
    default: return QStringLiteral("No");
  }
}

QMessageBox::Icon IconoQt(int icono) {
  switch (icono) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

class MensajesQt : public ServicioMensajes {
 public:
  int Muestre(const CajaMensaje& caja) override {
    const std::unique_ptr<QMessageBox> box = CreeCajaQt(caja);
    box->exec();
    for (int b : BotonesDe(caja.Botones()))
      if (box->clickedButton() == box->button(BotonQt(b))) return b;
    return RespuestaDefecto(caja);
  }
  void Beep() override { QApplication::beep(); }
};

ServicioMensajes*& Instalado() {
  static ServicioMensajes* servicio = nullptr;
  return servicio;
}

QString& Titulo() {
  static QString titulo;
  return titulo;
}

}  // namespace

std::unique_ptr<QMessageBox> CreeCajaQt(const CajaMensaje& caja) {
  auto box = std::make_unique<QMessageBox>(IconoQt(caja.Icono()), caja.titulo, caja.texto,
                                           QMessageBox::NoButton, QApplication::activeWindow());
  const std::vector<int> botones = BotonesDe(caja.Botones());
  for (int b : botones) box->addButton(BotonQt(b))->setText(TextoBoton(b));
  box->setDefaultButton(BotonQt(RespuestaDefecto(caja)));
  if (botones.size() == 1 || caja.Botones() == vbOKCancel || caja.Botones() == vbYesNoCancel)
    box->setEscapeButton(BotonQt(botones.size() == 1 ? vbOK : vbCancel));
  return box;
}

void InstaleServicioMensajes(ServicioMensajes* servicio) { Instalado() = servicio; }

ServicioMensajes& Mensajes() {
  static MensajesQt real;
  return Instalado() ? *Instalado() : real;
}

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
  CajaMensaje caja{texto, estilo, titulo.isEmpty() ? Titulo() : titulo};
  return Mensajes().Muestre(caja);
}

void Beep() { Mensajes().Beep(); }

void FijeTituloProgramaMensajes(const QString& titulo) { Titulo() = titulo; }
QString TituloProgramaMensajes() { return Titulo(); }

int RespuestaDefecto(const CajaMensaje& caja) {
  const std::vector<int> botones = BotonesDe(caja.Botones());
  const std::size_t i = static_cast<std::size_t>(caja.BotonDefecto() >> 8);
  return botones[i < botones.size() ? i : 0];
}

}  // namespace plataforma
