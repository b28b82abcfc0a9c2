#include "foundation/ModUtil_Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include "foundation/ModUtil_Errores.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_controles_cpp {

QString TextoItem(QWidget* lista, int i) {
  if (auto* combo = qobject_cast<QComboBox*>(lista)) return combo->itemText(i);
  return static_cast<QListWidget*>(lista)->item(i)->text();
}

int CantidadItems(QWidget* lista) {
  if (auto* combo = qobject_cast<QComboBox*>(lista)) return combo->count();
  return static_cast<QListWidget*>(lista)->count();
}

int DatoItem(QWidget* lista, int i) {
  if (auto* combo = qobject_cast<QComboBox*>(lista)) return plataforma::DatoItem(combo, i);
  return plataforma::DatoItem(static_cast<QListWidget*>(lista), i);
}

int IndiceElegido(QWidget* lista) {
  if (auto* combo = qobject_cast<QComboBox*>(lista)) return plataforma::IndiceElegido(combo);
  return plataforma::IndiceElegido(static_cast<QListWidget*>(lista));
}

void ElijaIndice(QWidget* lista, int i) {
  if (auto* combo = qobject_cast<QComboBox*>(lista)) plataforma::ElijaIndice(combo, i);
  else plataforma::ElijaIndice(static_cast<QListWidget*>(lista), i);
}

// Answers false, after telling the developer, when the control is no list or combo box.
bool EsLista(QWidget* control, const char* rutina) {
  if (qobject_cast<QComboBox*>(control) || qobject_cast<QListWidget*>(control)) return true;
  MuestreErrorInterno(QStringLiteral("%1 debe invocarse con un control tipo ListBox o ComboBox")
                          .arg(QLatin1String(rutina)));
  return false;
}

QString SinBlancosDerecha(QString texto) {
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  return texto;
}

}  // namespace mod_util_controles_cpp

void ValorCombo(QWidget* lista, const QString& valor) {
  if (!mod_util_controles_cpp::EsLista(lista, "ValorCombo")) return;
  const QString buscado = mod_util_controles_cpp::SinBlancosDerecha(valor);
  int encontrado = -1;
  for (int i = 0; !buscado.isEmpty() && i < mod_util_controles_cpp::CantidadItems(lista) && encontrado < 0; ++i)
    if (mod_util_controles_cpp::TextoItem(lista, i).startsWith(buscado)) encontrado = i;
  mod_util_controles_cpp::ElijaIndice(lista, encontrado);
  auto* combo = qobject_cast<QComboBox*>(lista);
  if (encontrado < 0 && combo && combo->isEditable()) combo->setEditText(valor);
}

void ValorItemData(QWidget* lista, int numero) {
  if (!mod_util_controles_cpp::EsLista(lista, "ValorItemData")) return;
  int encontrado = -1;
  for (int i = 0; i < mod_util_controles_cpp::CantidadItems(lista) && encontrado < 0; ++i)
    if (mod_util_controles_cpp::DatoItem(lista, i) == numero) encontrado = i;
  mod_util_controles_cpp::ElijaIndice(lista, encontrado);
}

int ItemData(QWidget* lista) {
  if (!mod_util_controles_cpp::EsLista(lista, "ItemData")) return 0;
  const int elegido = mod_util_controles_cpp::IndiceElegido(lista);
  return elegido < 0 ? 0 : mod_util_controles_cpp::DatoItem(lista, elegido);
}

QString PrimerCaracterCombo(const QComboBox* combo) { return combo->currentText().left(1); }

QString ValorCheck(const QCheckBox* casilla) {
  switch (plataforma::ValorCasilla(casilla)) {
    case plataforma::vbChecked: return QStringLiteral("S");
    case plataforma::vbGrayed: return QStringLiteral("I");
    default: return QStringLiteral("N");
  }
}

void FijeCheck(QCheckBox* casilla, const QString& valor) {
  const int v = valor == QLatin1String("S")   ? plataforma::vbChecked
                : valor == QLatin1String("N") ? plataforma::vbUnchecked
                                              : plataforma::vbGrayed;
  plataforma::FijeValorCasilla(casilla, v);
}

void AnchoDesplazamiento(QListWidget* lista, double& factor) {
  if (factor == 0) factor = 2;
  factor *= lista->width();
  plataforma::FijeExtensionHorizontal(lista, static_cast<int>(factor));
}

void Sel(QWidget* control) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) {
    // Selected from its end back to its start, so the box shows the text's start, as it did.
    caja->setSelection(static_cast<int>(caja->text().size()), -static_cast<int>(caja->text().size()));
  } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
    combo->lineEdit()->selectAll();
  } else if (auto* texto = qobject_cast<QPlainTextEdit*>(control)) {
    texto->selectAll();
  } else if (auto* rico = qobject_cast<QTextEdit*>(control)) {
    rico->selectAll();
  } else {
    MuestreErrorInterno(QStringLiteral("Sel Debe llamarse por un TextBox"));
  }
}

void SoloLectura(QWidget* control, bool soloLectura) {
  plataforma::FijeSoloLectura(control, soloLectura);
}

void CentreForma(QWidget* ventana) {
  const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect zona = pantalla->availableGeometry();
  const QSize tamano = ventana->frameGeometry().size();
  ventana->move(zona.x() + (zona.width() - tamano.width()) / 2,
                zona.y() + (zona.height() - tamano.height()) / 2);
}

void CentreHorizontal(QWidget* control) {
  const QWidget* contenedor = control->parentWidget();
  if (!contenedor) return;
  control->move((contenedor->width() - control->width()) / 2, control->y());
}

void Pite() { plataforma::Beep(); }

void Reemplace(QString& texto, const QString& buscado, const QString& reemplazo) {
  if (!buscado.isEmpty()) texto.replace(buscado, reemplazo);
}

}  // namespace ModUtil
