#include "intl/transfers/RejillaCampos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

RejillaCampos::RejillaCampos(QWidget* padre, int cajasPorFila)
    : widget_(new QWidget(padre)), rejilla_(new QGridLayout(widget_)), porFila_(cajasPorFila) {
  rejilla_->setContentsMargins(0, 0, 0, 0);
}

QLineEdit* RejillaCampos::NuevaCaja(const char* nombre, QLineEdit* caja) {
  if (!caja) caja = new QLineEdit(widget_);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

void RejillaCampos::Ubique(QWidget* etiqueta, QWidget* control) {
  const int fila = cajas_ / porFila_;
  const int columna = cajas_ % porFila_ * 2;
  ++cajas_;
  if (auto* rotulo = qobject_cast<QLabel*>(etiqueta)) rotulo->setBuddy(control);
  if (etiqueta) rejilla_->addWidget(etiqueta, fila, columna);
  rejilla_->addWidget(control, fila, columna + 1);
}

QLineEdit* RejillaCampos::Caja(const char* nombre, const QString& etiqueta) {
  QLineEdit* caja = NuevaCaja(nombre);
  Ubique(etiqueta.isEmpty() ? nullptr : new QLabel(etiqueta, widget_), caja);
  return caja;
}

QLineEdit* RejillaCampos::CajaMonto(const char* nombre, const QString& etiqueta, const char* formato,
                                    QLabel** etiquetaCreada) {
  auto* monto = new plataforma::CajaMascara(widget_);
  monto->FijeFormato(ModUtil::Formato(QString::fromLatin1(formato)));
  QLineEdit* caja = NuevaCaja(nombre, monto);
  auto* rotulo = new QLabel(etiqueta, widget_);
  if (etiquetaCreada) *etiquetaCreada = rotulo;
  Ubique(rotulo, caja);
  return caja;
}

QLineEdit* RejillaCampos::CajaConClic(const char* nombre, const char* nombreEtiqueta, const QString& etiqueta,
                                      std::function<void()> alClic, EtiquetaClic** etiquetaCreada) {
  QLineEdit* caja = NuevaCaja(nombre);
  auto* clic = new EtiquetaClic(etiqueta, widget_);
  clic->setObjectName(QString::fromLatin1(nombreEtiqueta));
  clic->alClic = std::move(alClic);
  if (etiquetaCreada) *etiquetaCreada = clic;
  Ubique(clic, caja);
  return caja;
}

void RejillaCampos::ControlConClic(QWidget* control, const char* nombreEtiqueta, const QString& etiqueta,
                                   std::function<void()> alClic) {
  control->setParent(widget_);
  auto* clic = new EtiquetaClic(etiqueta, widget_);
  clic->setObjectName(QString::fromLatin1(nombreEtiqueta));
  clic->alClic = std::move(alClic);
  Ubique(clic, control);
}

void RejillaCampos::Agregue(QWidget* control, const QString& etiqueta) {
  control->setParent(widget_);
  Ubique(new QLabel(etiqueta, widget_), control);
}

QLineEdit* RejillaCampos::Oculta(const char* nombre) {
  auto* caja = new QLineEdit(widget_);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->hide();
  return caja;
}
