#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

namespace plataforma {
namespace mensajes_cpp {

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
    return EjecuteCajaQt(*box, caja);
  }
  void Beep() override { QApplication::beep(); }
};

ServicioMensajes*& Instalado() {
  static ServicioMensajes* servicio = nullptr;
  return servicio;
}

int& Mostradas() {
  static int mostradas = 0;
  return mostradas;
}

int& Abiertas() {
  static int abiertas = 0;
  return abiertas;
}

struct CajaAbierta {
  CajaAbierta() { ++Abiertas(); }
  ~CajaAbierta() { --Abiertas(); }
};

QString& Titulo() {
  static QString titulo;
  return titulo;
}

}  // namespace mensajes_cpp

std::unique_ptr<QMessageBox> CreeCajaQt(const CajaMensaje& caja) {
  auto box = std::make_unique<QMessageBox>(mensajes_cpp::IconoQt(caja.Icono()), caja.titulo, caja.texto,
                                           QMessageBox::NoButton, QApplication::activeWindow());
  const std::vector<int> botones = mensajes_cpp::BotonesDe(caja.Botones());
  for (int b : botones) box->addButton(mensajes_cpp::BotonQt(b))->setText(mensajes_cpp::TextoBoton(b));
  box->setDefaultButton(mensajes_cpp::BotonQt(RespuestaDefecto(caja)));
  if (botones.size() == 1 || caja.Botones() == vbOKCancel || caja.Botones() == vbYesNoCancel)
    box->setEscapeButton(mensajes_cpp::BotonQt(botones.size() == 1 ? vbOK : vbCancel));
  return box;
}

int EjecuteCajaQt(QMessageBox& box, const CajaMensaje& caja) {
  box.exec();
  for (int b : mensajes_cpp::BotonesDe(caja.Botones()))
    if (box.clickedButton() == box.button(mensajes_cpp::BotonQt(b))) return b;
  return RespuestaDefecto(caja);
}

void InstaleServicioMensajes(ServicioMensajes* servicio) { mensajes_cpp::Instalado() = servicio; }

ServicioMensajes& Mensajes() {
  static mensajes_cpp::MensajesQt real;
  return mensajes_cpp::Instalado() ? *mensajes_cpp::Instalado() : real;
}

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
  CajaMensaje caja{texto, estilo, titulo.isEmpty() ? mensajes_cpp::Titulo() : titulo};
  ++mensajes_cpp::Mostradas();
  const mensajes_cpp::CajaAbierta abierta;
  return Mensajes().Muestre(caja);
}

void Beep() { Mensajes().Beep(); }

int CajasMostradas() { return mensajes_cpp::Mostradas(); }
int CajasAbiertas() { return mensajes_cpp::Abiertas(); }

void FijeTituloProgramaMensajes(const QString& titulo) { mensajes_cpp::Titulo() = titulo; }
QString TituloProgramaMensajes() { return mensajes_cpp::Titulo(); }

int RespuestaDefecto(const CajaMensaje& caja) {
  const std::vector<int> botones = mensajes_cpp::BotonesDe(caja.Botones());
  const std::size_t i = static_cast<std::size_t>(caja.BotonDefecto() >> 8);
  return botones[i < botones.size() ? i : 0];
}

}  // namespace plataforma
