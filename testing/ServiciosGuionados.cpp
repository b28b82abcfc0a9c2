#include "testing/ServiciosGuionados.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>


namespace pruebas {

MensajesGuionados::MensajesGuionados() { plataforma::InstaleServicioMensajes(this); }
MensajesGuionados::~MensajesGuionados() { plataforma::InstaleServicioMensajes(nullptr); }

std::vector<QString> MensajesGuionados::Textos() const {
  std::vector<QString> textos;
  for (const auto& c : cajas_) textos.push_back(c.texto);
  return textos;
}

namespace servicios_guionados_cpp {

// The user's gesture on the box, sent where the desktop sends keys: the control with the focus.
void Cierre(QMessageBox& box, MensajesGuionados::Cierre gesto) {
  box.activateWindow();  // the desktop gives it the focus first
  QTest::qWaitForWindowActive(&box);
  const auto tecla = [&box](Qt::Key k) {
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco && foco->window() == &box ? foco : &box, k);
  };
  switch (gesto) {
    case MensajesGuionados::Cierre::Enter: return tecla(Qt::Key_Return);
    case MensajesGuionados::Cierre::Escape: return tecla(Qt::Key_Escape);
    case MensajesGuionados::Cierre::Tab: return tecla(Qt::Key_Tab), tecla(Qt::Key_Return);
    default: {
      QPushButton* boton = box.defaultButton();
      QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    }
  }
}

}  // namespace servicios_guionados_cpp

int MensajesGuionados::Muestre(const plataforma::CajaMensaje& caja) {
  cajas_.push_back(caja);
  if (alMostrar) alMostrar(caja);
  if (cierre != Cierre::Guion) {
    const std::unique_ptr<QMessageBox> box = plataforma::CreeCajaQt(caja);
    QTimer::singleShot(0, box.get(), [b = box.get(), gesto = cierre] { servicios_guionados_cpp::Cierre(*b, gesto); });
    return plataforma::EjecuteCajaQt(*box, caja);
  }
  if (respuestas_.empty()) return plataforma::RespuestaDefecto(caja);
  const int r = respuestas_.front();
  respuestas_.pop_front();
  return r;
}

EjecutorModalGuionado::EjecutorModalGuionado() { plataforma::InstaleEjecutorModal(this); }
EjecutorModalGuionado::~EjecutorModalGuionado() { plataforma::InstaleEjecutorModal(nullptr); }

int EjecutorModalGuionado::MuestreConGuion(QDialog& forma, Guion guion) {
  const QString nombre = forma.objectName();
  const auto previo = guiones_.find(nombre);
  std::optional<Guion> anterior;
  if (previo != guiones_.end()) anterior = previo->second;
  guiones_[nombre] = std::move(guion);
  const int respuesta = plataforma::MuestreModal(forma);
  if (anterior) guiones_[nombre] = std::move(*anterior);
  else guiones_.erase(nombre);
  return respuesta;
}

int EjecutorModalGuionado::Ejecute(QDialog& forma) {
  mostradas_.push_back(forma.objectName());
  const auto guion = guiones_.find(forma.objectName());
  if (guion == guiones_.end()) return QDialog::Rejected;
  return guion->second(forma);
}

FinGuionado::FinGuionado() { plataforma::InstaleServicioFin(this); }
FinGuionado::~FinGuionado() { plataforma::InstaleServicioFin(nullptr); }

void FinGuionado::Termine(int codigo) {
  ++veces;
  throw ProgramaTerminado(codigo);
}

}  // namespace pruebas
