#include "local/movements/ArmeHileras.h"

#include <QRegularExpression>

#include "foundation/CERUTINA.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace arme_hileras_cpp {

using ModUtil::LeaNumero;
using ModUtil::NumeroDecimal;
using Campo = ArmeHileras::Campo;
using Ajustes = ArmeHileras::Ajustes;

const QString kDoce = QStringLiteral("000000000000");
const QString kMaximoRegistros = QStringLiteral("Excedió máximo de registros, valor del máximo es: ");

Ajustes Titulos(const QString& maximo) {
  return {ArmeHileras::Filas::Marcadas,
          {{1, kDoce}, {2, kDoce}, {3, kDoce}, {4, QStringLiteral("000")}},
          39,
          ArmeHileras::Lleno::DesdeLargo,
          231,
          17,
          kMaximoRegistros + maximo};
}

Ajustes Cuentas() {
  return {ArmeHileras::Filas::MontoPositivo,
          {{0, QStringLiteral("000000")}, {1, QStringLiteral("000000000000000.00")}},
          24,
          ArmeHileras::Lleno::LargoExacto,
          240,
          5,
          QStringLiteral("Excedió máximo de hileras, valor del máximo es: 100")};
}

Ajustes Isin() {
  return {ArmeHileras::Filas::Marcadas,
          {{4, kDoce},
           {5, QStringLiteral("00000000"), true},
           {9, kDoce},
           {12, QStringLiteral("000")},
           {3, QStringLiteral("000000000000000000.00")}},
          56,
          ArmeHileras::Lleno::LargoExacto,
          224,
          17,
          kMaximoRegistros + QStringLiteral("100")};
}

// DD/MM/YYYY as YYYYMMDD; empty when the cell is no such date.
QString FechaServidor(const QString& celda) {
  static const QRegularExpression kFecha(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
  const auto m = kFecha.match(celda);
  return m.hasMatch() ? m.captured(3) + m.captured(2) + m.captured(1) : QString();
}

// The field zero-filled to its mask, or empty when the cell cannot be written so: a text that
// is no number, a negative one, or one wider than the mask would break the fixed widths.
QString Formatee(const Campo& campo, const QString& celda) {
  const QString texto = campo.fecha ? FechaServidor(celda.trimmed()) : celda.trimmed();
  const auto numero = LeaNumero(texto);
  if (texto.isEmpty() || !numero || numero->negativo) return {};
  const QString r = ModUtil::FormateeConMascara(*numero, campo.mascara);
  return r.size() == campo.mascara.size() ? r : QString();
}

bool EstaLleno(const Ajustes& a, const QString& texto) {
  const int largo = texto.trimmed().size();
  return a.lleno == ArmeHileras::Lleno::DesdeLargo ? largo >= a.largoLleno : largo == a.largoLleno;
}

bool Elegida(const Ajustes& a, const std::function<QString(int, int)>& celda, int fila, bool todas) {
  switch (a.filas) {
    case ArmeHileras::Filas::Todas:
      return true;
    case ArmeHileras::Filas::Marcadas: {
      if (todas) return true;
      const QString texto = celda(fila, 0).trimmed();
      // The check box writes "0" or "1": a page of a thousand rows is read without parsing.
      if (texto == QLatin1String("0") || texto == QLatin1String("1")) return texto == QLatin1String("1");
      const auto marca = LeaNumero(texto);
      return marca && *marca == NumeroDecimal(1);
    }
    case ArmeHileras::Filas::MontoPositivo: {
      if (celda(fila, 0).trimmed().isEmpty()) return false;
      const QString monto = celda(fila, 1).trimmed();
      const auto n = LeaNumero(monto);
      // A typed amount that is no number is chosen, so the field check refuses it.
      if (!monto.isEmpty() && !n) return true;
      return n && *n > NumeroDecimal(0);
    }
  }
  return false;
}

}  // namespace arme_hileras_cpp

const ArmeHileras::Ajustes& ArmeHileras::AjustesDe(Miembro miembro) {
  static const arme_hileras_cpp::Ajustes kTraspaso = arme_hileras_cpp::Titulos(QStringLiteral("100"));
  static const arme_hileras_cpp::Ajustes kSalida = arme_hileras_cpp::Titulos(QStringLiteral("1000"));
  static const arme_hileras_cpp::Ajustes kIsin = arme_hileras_cpp::Isin();
  static const arme_hileras_cpp::Ajustes kCuentas = arme_hileras_cpp::Cuentas();
  switch (miembro) {
    case Miembro::OrdenTraspaso:
    case Miembro::TraspasoDirecto:
      return kTraspaso;
    case Miembro::OrdenSalida:
      return kSalida;
    case Miembro::TraspasoIsin:
      return kIsin;
    case Miembro::Fraccionamiento:
    case Miembro::AceptacionEmisor:
      return kCuentas;
  }
  return kTraspaso;
}

ArmeHileras::ArmeHileras(Miembro miembro) : miembro_(miembro) { Limpie(); }

void ArmeHileras::Limpie() {
  hileras_ = QStringList();
  for (int k = 0; k < AjustesDe(miembro_).textos; ++k) hileras_ << QString();
  cuantos_ = 0;
}

bool ArmeHileras::Arme(const plataforma::Cuadricula& grilla, bool todas) {
  return Arme(grilla.CantidadFilas(), [&grilla](int f, int c) { return grilla.Texto(f, c); }, todas);
}

bool ArmeHileras::Arme(int filas, const std::function<QString(int, int)>& celda, bool todas) {
  Limpie();
  const arme_hileras_cpp::Ajustes& a = AjustesDe(miembro_);
  int actual = 0;
  bool excedido = false;
  for (int fila = 0; fila < filas; ++fila) {
    if (!arme_hileras_cpp::Elegida(a, celda, fila, todas)) continue;
    ++cuantos_;
    if (excedido) continue;
    QString entrada;
    for (const arme_hileras_cpp::Campo& campo : a.campos) {
      const QString valor = arme_hileras_cpp::Formatee(campo, celda(fila, campo.celda));
      if (valor.isEmpty()) {
        const QString mensaje = QStringLiteral("El valor \"%1\" de la fila %2, columna %3, no es un número válido; "
                                               "no se envía la selección, favor verifique")
                                    .arg(celda(fila, campo.celda).trimmed())
                                    .arg(fila + 1)
                                    .arg(campo.celda);
        return Rechace(mensaje);
      }
      entrada += valor;
    }
    if (arme_hileras_cpp::EstaLleno(a, hileras_[actual])) {
      if (actual + 1 >= a.textos) {
        excedido = true;
        plataforma::MsgBox(a.mensaje, plataforma::vbOKOnly | plataforma::vbQuestion, gNombreEmpresa);
        continue;
      }
      ++actual;
    }
    hileras_[actual] = hileras_[actual].trimmed() + entrada;
  }
  if (excedido) {
    const int contados = cuantos_;
    Limpie();
    cuantos_ = contados;
  }
  return !excedido;
}

bool ArmeHileras::Rechace(const QString& mensaje) {
  Limpie();
  plataforma::MsgBox(mensaje, plataforma::vbOKOnly | plataforma::vbQuestion, gNombreEmpresa);
  return false;
}

QString ArmeHileras::Texto(int k) const {
  return k >= 1 && k <= hileras_.size() ? hileras_[k - 1].trimmed() : QString();
}

int ArmeHileras::CantidadTextos() const { return hileras_.size(); }

QString ArmeHileras::CuantosTexto() const { return QStringLiteral("%1").arg(cuantos_, 3, 10, QLatin1Char('0')); }

QString ArmeHileras::Argumentos() const {
  QStringList partes;
  for (int k = 1; k <= hileras_.size(); ++k)
    partes << QStringLiteral(" @hilera%1 = ").arg(k) + ModUtil::EncierreEnComillas(Texto(k));
  return partes.join(QLatin1Char(','));
}

QString ArmeHileras::ArgumentosNulos() const {
  QStringList partes;
  for (int k = 1; k <= hileras_.size(); ++k) partes << QStringLiteral(" @hilera%1 = null").arg(k);
  return partes.join(QLatin1Char(','));
}

QString ArmeHileras::ArgumentoCuantos() const {
  return QStringLiteral(" @cuantos = ") + ModUtil::EncierreEnComillas(CuantosTexto());
}
