#include "intl/transfers/RejillaCajas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Controles.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

RejillaCajas::RejillaCajas(int paresPorFila, QWidget* padre) : QWidget(padre), pares_(paresPorFila) {
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(0, 0, 0, 0);
}

void RejillaCajas::Coloque(QWidget* etiqueta, QWidget* control) {
  auto* rejilla = static_cast<QGridLayout*>(layout());
  const int fila = colocados_ / pares_;
  const int columna = colocados_ % pares_ * 2;
  ++colocados_;
  rejilla->addWidget(etiqueta, fila, columna);
  rejilla->addWidget(control, fila, columna + 1);
  plataforma::InstaleFiltroTeclas(control, [control](int& tecla) { Funciones_Varias::AvanceConEnter(control, tecla); });
}

QLineEdit* RejillaCajas::Caja(const char* nombre, const char* etiqueta) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  Coloque(new QLabel(QString::fromUtf8(etiqueta), this), caja);
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  return caja;
}

QLineEdit* RejillaCajas::CajaConEtiqueta(const char* nombre, const char* etiqueta, EtiquetaClic*& clic,
                                         const char* nombreEtiqueta) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  clic = new EtiquetaClic(QString::fromUtf8(etiqueta), this);
  clic->setObjectName(QString::fromLatin1(nombreEtiqueta));
  Coloque(clic, caja);
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  return caja;
}

void RejillaCajas::Agregue(QWidget* control, const char* etiqueta) {
  control->setParent(this);
  Coloque(new QLabel(QString::fromUtf8(etiqueta), this), control);
}
