#include "foundation/Funciones_Varias_Campos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/PanelesEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Cuadricula.h"

namespace Funciones_Varias {

namespace funciones_varias_campos_cpp {

const plataforma::CajaMascara* CajaConMascara(const QWidget* control) {
  return qobject_cast<const plataforma::CajaMascara*>(control);
}

constexpr int kFilasPorBloque = 8192;
const QString kLocalizados = QStringLiteral(" registros localizados ...");

}  // namespace funciones_varias_campos_cpp

QString TextoControl(const QWidget* control) {
  if (const auto* m = funciones_varias_campos_cpp::CajaConMascara(control)) return m->Texto();
  if (const auto* l = qobject_cast<const QLineEdit*>(control)) return l->text();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
  if (const auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
  if (const auto* e = qobject_cast<const QLabel*>(control)) return e->text();
  if (const auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
  return {};
}

void FijeTextoControl(QWidget* control, const QString& texto) {
  if (auto* m = qobject_cast<plataforma::CajaMascara*>(control))
    m->FijeTexto(texto);
  else if (auto* l = qobject_cast<QLineEdit*>(control))
    l->setText(texto);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
    p->setPlainText(texto);
  else if (auto* t = qobject_cast<QTextEdit*>(control))
    t->setPlainText(texto);
  else if (auto* e = qobject_cast<QLabel*>(control))
    e->setText(texto);
  else if (auto* c = qobject_cast<QComboBox*>(control))
    c->setEditText(texto);
}

void RelleneCampo(QWidget* control, int ancho, const QString& relleno, bool aLaDerecha,
                  bool ceroComoBlancos) {
  FijeTextoControl(control,
                   Rellene(TextoControl(control), ancho, relleno, aLaDerecha, ceroComoBlancos));
}

QString TextoSinMascara(const QWidget* control) {
  const plataforma::CajaMascara* caja = funciones_varias_campos_cpp::CajaConMascara(control);
  return caja ? caja->TextoSinMascara() : TextoControl(control);
}

QString TextoNumero(const QWidget* control) {
  const plataforma::CajaMascara* caja = funciones_varias_campos_cpp::CajaConMascara(control);
  if (!caja) return TextoControl(control).trimmed();
  QString t = caja->Texto();
  t.remove(caja->CaracterVacio()).remove(QLatin1Char(','));
  return t.trimmed();
}

QString DevuelvaValorCampo(const CampoMotor& campo) {
  const QWidget* o = campo.Objeto;
  if (const auto* c = qobject_cast<const QComboBox*>(o))
    return c->currentIndex() < 0 ? QString() : c->currentText();
  if (const auto* k = qobject_cast<const QCheckBox*>(o)) {
    const int v = plataforma::ValorCasilla(k);
    return v == plataforma::vbGrayed ? QString() : QString::number(v);
  }
  if (qobject_cast<const QLabel*>(o)) return {};
  if (const auto* m = funciones_varias_campos_cpp::CajaConMascara(o))
    return QString(m->Texto()).replace(m->CaracterVacio(), QLatin1Char(' ')).trimmed();
  return TextoControl(o).trimmed();
}

bool TieneValorCampo(const CampoMotor& campo) {
  QString v = DevuelvaValorCampo(campo);
  if (campo.Tipo() == QLatin1String("F")) v.remove(QLatin1Char('/'));
  return !v.trimmed().isEmpty();
}

bool EsCampoVacio(const CampoMotor& campo) {
  const QWidget* o = campo.Objeto;
  if (const auto* c = qobject_cast<const QComboBox*>(o)) return c->currentIndex() < 0;
  if (const auto* k = qobject_cast<const QCheckBox*>(o))
    return plataforma::ValorCasilla(k) == plataforma::vbUnchecked;
  if (funciones_varias_campos_cpp::CajaConMascara(o)) return TextoSinMascara(o).isEmpty();
  return TextoControl(o).isEmpty();
}

QString AsigneValorCampo(const CampoMotor& campo, const QVariant& valor) {
  QWidget* o = campo.Objeto;
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    int i = -1;
    if (!valor.isNull()) {
      i = c->findData(valor);
      if (i < 0) i = c->findText(valor.toString().trimmed());
    }
    c->setCurrentIndex(i);
    return QString::number(c->currentIndex());
  }
  if (auto* k = qobject_cast<QCheckBox*>(o)) {
    // A stored record has two states: only the ticked value ticks, anything else (null too) does not.
    plataforma::FijeValorCasilla(k, valor.toString().trimmed().toInt() == plataforma::vbChecked
                                        ? plataforma::vbChecked
                                        : plataforma::vbUnchecked);
    return QString::number(plataforma::ValorCasilla(k));
  }
  FijeTextoControl(o, valor.isNull() ? QString() : valor.toString());
  return TextoControl(o);
}

void LimpieControl(const CampoMotor& campo, const QString& texto) {
  QWidget* o = campo.Objeto;
  if (auto* c = qobject_cast<QComboBox*>(o)) {
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->setEditText(QString());
  } else if (auto* k = qobject_cast<QCheckBox*>(o)) {
    plataforma::FijeValorCasilla(k, plataforma::vbUnchecked);
  } else if (auto* m = qobject_cast<plataforma::CajaMascara*>(o)) {
    m->FijeTexto(QString());
  } else if (auto* e = qobject_cast<QLabel*>(o)) {
    e->clear();
  } else {
    FijeTextoControl(o, texto);
  }
}

bool ControlHabilitado(const CampoMotor& campo) {
  return campo.Objeto && campo.Objeto->isEnabled();
}

bool EsNumeroBienFormado(const QString& texto) {
  static const QRegularExpression kCaracteres(QStringLiteral("^[0-9.-]+$"));
  return kCaracteres.match(texto.trimmed()).hasMatch() && ModUtil::LeaNumero(texto).has_value();
}

QString NumeroPlano(const QString& texto) {
  if (!EsNumeroBienFormado(texto)) return {};
  return ModUtil::LeaNumero(texto)->Texto();
}

QString ValorSqlCampo(const CampoMotor& campo, bool sinApostrofes) {
  const QString& tipo = campo.Tipo();
  if (tipo == QLatin1String("E")) return {};
  if (tipo == QLatin1String("L")) {
    // Only 0 or 1 goes into the batch, whatever control holds the field; grey is no value.
    const QString valor = DevuelvaValorCampo(campo);
    return valor == QLatin1String("0") || valor == QLatin1String("1") ? valor
                                                                      : QStringLiteral("NULL");
  }
  const QString texto = TextoControl(campo.Objeto);
  if (campo.Nulo()) {
    QString v = texto;
    if (tipo == QLatin1String("F")) v.remove(QLatin1Char('/'));
    if (EsVacio(v)) return QStringLiteral("NULL");
  }
  if (tipo == QLatin1String("TS")) {
    const QString hex = texto.trimmed();
    static const QRegularExpression kHex(QStringLiteral("^[0-9A-Fa-f]*$"));
    if (!kHex.match(hex).hasMatch()) return QStringLiteral("NULL");  // never raw text in a batch
    return QStringLiteral("0x") + (hex.isEmpty() ? QStringLiteral("0") : hex);
  }
  if (tipo == QLatin1String("N")) {
    const QString n = TextoNumero(campo.Objeto);
    if (n.trimmed().isEmpty()) return QStringLiteral("0");
    const QString plano = NumeroPlano(n);
    return plano.isEmpty() ? QStringLiteral("NULL") : plano;
  }
  if (tipo == QLatin1String("F")) {
    const QString fecha = ConviertaFechaSql(texto.trimmed());
    static const QRegularExpression kOchoDigitos(QStringLiteral("^[0-9]{8}$"));
    if (!kOchoDigitos.match(fecha).hasMatch()) return QStringLiteral("NULL");
    return sinApostrofes ? fecha : QLatin1Char('\'') + fecha + QLatin1Char('\'');
  }
  const QString valor = TextoSinMascara(campo.Objeto);
  if (sinApostrofes) return valor;
  return QLatin1Char('\'') + ModUtil::DupliqueApostrofes(valor) + QLatin1Char('\'');
}

int BusqueEnCuadricula(const plataforma::Cuadricula& cuadricula, int columna, const QString& valor,
                       bool ordenada) {
  for (int f = 0; f < cuadricula.CantidadFilas(); ++f) {
    const QString celda = cuadricula.Modelo().Texto(f, columna);
    if (celda == valor) return f;
    if (ordenada && celda > valor) return -1;
  }
  return -1;
}

void AjusteAnchoCuadricula(plataforma::Cuadricula& cuadricula) {
  int ancho = 0;
  for (int c = 0; c < cuadricula.CantidadColumnas(); ++c)
    if (!cuadricula.isColumnHidden(c)) ancho += cuadricula.columnWidth(c) + 65 / 15;
  cuadricula.setFixedWidth(ancho);
}

int LleneCuadriculaConResultado(plataforma::Cuadricula& cuadricula,
                                plataforma::BarraEstado* barra) {
  plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
  cuadricula.Limpie();
  // A failed statement answers no columns: the grid keeps its own, with their widths and headings.
  const int columnas = conexion.CantidadColumnas();
  if (columnas > 0 && cuadricula.CantidadColumnas() != columnas) cuadricula.FijeColumnas(columnas);
  int total = 0;
  std::vector<plataforma::ModeloCuadricula::Fila> bloque;
  bloque.reserve(funciones_varias_campos_cpp::kFilasPorBloque);
  auto entregue = [&] {
    total += static_cast<int>(bloque.size());
    cuadricula.AgregueFilas(std::move(bloque));
    bloque.clear();
    bloque.reserve(funciones_varias_campos_cpp::kFilasPorBloque);
    PanelesEstado::Anuncie(barra, QString::number(total) + funciones_varias_campos_cpp::kLocalizados);
  };
  while (conexion.SiguienteFila() == -1) {
    plataforma::ModeloCuadricula::Fila fila;
    fila.reserve(columnas);
    for (int c = 1; c <= columnas; ++c)
      fila.push_back(conexion.ValorColumna(c));
    bloque.push_back(std::move(fila));
    if (static_cast<int>(bloque.size()) == funciones_varias_campos_cpp::kFilasPorBloque) entregue();
  }
  if (!bloque.empty()) entregue();
  return total;
}

}  // namespace Funciones_Varias
