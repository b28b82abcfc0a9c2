#include "foundation/Funciones_Varias_Controles.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EnvioTeclas.h"
#include "platform/ui/Listas.h"

namespace Funciones_Varias {
namespace funciones_varias_controles_cpp {

constexpr int kEnter = 13;

QLineEdit* EdicionDe(QWidget* control) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) return caja;
  auto* combo = qobject_cast<QComboBox*>(control);
  return combo ? combo->lineEdit() : nullptr;
}

QString Normalizada(const QString& clave) { return clave.trimmed().toLower(); }

}  // namespace funciones_varias_controles_cpp

void Pite() { ModUtil::Pite(); }

void SeleccioneTexto(QWidget* control) {
  if (QLineEdit* caja = funciones_varias_controles_cpp::EdicionDe(control))
    caja->setSelection(caja->cursorPosition(), static_cast<int>(caja->text().size()));
}

void EnfoqueSiPuede(QWidget* control) {
  if (control && control->isVisible() && control->isEnabled()) control->setFocus();
}

void AvanceConEnter(QWidget*, int& tecla) {
  if (tecla == funciones_varias_controles_cpp::kEnter) plataforma::EnvieTeclas(QStringLiteral("{TAB}"));
}

void FiltreTecla(QWidget* control, int& tecla, const QString& rechazados, const QString& aBlancos,
                 const QString& caso) {
  if (tecla == funciones_varias_controles_cpp::kEnter) {
    AvanceConEnter(control, tecla);
    return;
  }
  const QChar c(tecla);
  if (rechazados.contains(c)) tecla = 0;
  else if (aBlancos.contains(c)) tecla = ' ';
  else if (caso == QLatin1String("M")) tecla = c.toUpper().unicode();
  else if (caso == QLatin1String("m")) tecla = c.toLower().unicode();
}

void VacieCombo(QComboBox* combo) { combo->clear(); }

void LleneCombo(QComboBox* combo, const QString& sql) {
  VacieCombo(combo);
  ModUtil::EjecuteSql(sql);
  while (HayFila()) plataforma::AgregueItem(combo, DevuelvaColumna(1));
}

int UbiqueEnCombo(const QComboBox* combo, const QString& texto, int largo, const QString& modo,
                  const QString& separador) {
  if (texto.isEmpty()) return -1;
  QString buscado = texto;
  if (modo == QLatin1String("c") && largo < 1) {
    buscado += separador;
    largo = static_cast<int>(buscado.size());
  }
  for (int i = 0; i < combo->count(); ++i) {
    const QString item = combo->itemText(i);
    if (modo == QLatin1String("c") && item.left(largo).toUpper() == buscado.toUpper()) return i;
    if (modo == QLatin1String("n") &&
        ModUtil::LeaNumeroInicial(item).Texto() == ModUtil::LeaNumeroInicial(buscado).Texto())
      return i;
  }
  return -1;
}

void BusqueEnCombo(QComboBox* combo, int largo, const QString& modo, const QString& separador) {
  if (combo->currentIndex() >= 0 || combo->currentText().isEmpty()) return;
  // The list completes a code while it is typed: the whole item's text is that item.
  const int completado = combo->findText(combo->currentText().trimmed(), Qt::MatchFixedString);
  if (completado >= 0) return combo->setCurrentIndex(completado);
  const int i = UbiqueEnCombo(combo, combo->currentText().trimmed(), largo, modo, separador);
  if (i >= 0) combo->setCurrentIndex(i);
}

void SincronizeCombo(const QLineEdit* caja, QComboBox* combo, int largo, const QString& modo) {
  plataforma::ElijaIndice(combo, UbiqueEnCombo(combo, caja->text(), largo, modo, QStringLiteral(" ")));
}

void CopieCodigoCombo(QLineEdit* caja, const QComboBox* combo, const QString& separador) {
  if (combo->currentIndex() < 0) {
    caja->setText(combo->currentText().trimmed());
    return;
  }
  const QString elegido = combo->currentText();
  const qsizetype corte = separador.isEmpty() ? -1 : elegido.indexOf(separador);
  caja->setText((corte < 0 ? elegido : elegido.left(corte)).trimmed());
}

int IndiceImagen(const plataforma::ListaImagenes* imagenes, const QString& clave) {
  if (!imagenes) return -1;
  for (int i = 1; i <= imagenes->Cantidad(); ++i)
    if (funciones_varias_controles_cpp::Normalizada(imagenes->Clave(i)) == funciones_varias_controles_cpp::Normalizada(clave)) return i;
  return -1;
}

void MuestreBoton(const QToolBar* barra, const QString& clave, bool visible) {
  if (QAction* boton = BotonDeClave(barra, clave)) boton->setVisible(visible);
}

}  // namespace Funciones_Varias
