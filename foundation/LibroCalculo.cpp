#include "foundation/LibroCalculo.h"

#include <xlsxwriter.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "foundation/NumeroDecimal.h"
#include "platform/ui/Documentos.h"

namespace libro_calculo_cpp {

const char* const kFormatoFecha = "dd/mm/yyyy";

// The amount read as the system reads every amount; the cell is the one place it becomes a
// binary floating number.
bool LeaNumero(const QString& texto, double& numero) {
  const std::optional<ModUtil::NumeroDecimal> exacto = ModUtil::LeaNumero(texto);
  if (!exacto) return false;
  numero = QLocale::c().toDouble(exacto->Texto());
  return true;
}

bool LeaFecha(const QString& texto, lxw_datetime& fecha) {
  static const QRegularExpression kFecha(QStringLiteral(
      "^(?:(\\d{2})[/-](\\d{2})[/-](\\d{4})|(\\d{4})-?(\\d{2})-?(\\d{2}))"
      "(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  const auto m = kFecha.match(texto.trimmed());
  if (!m.hasMatch()) return false;
  const bool diaPrimero = !m.captured(1).isEmpty();
  const QDate d(m.captured(diaPrimero ? 3 : 4).toInt(), m.captured(diaPrimero ? 2 : 5).toInt(),
                m.captured(diaPrimero ? 1 : 6).toInt());
  const QTime h(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt());
  if (!d.isValid() || d.year() < 1900 || !h.isValid()) return false;
  fecha = {d.year(), d.month(), d.day(), h.hour(), h.minute(), static_cast<double>(h.second())};
  return true;
}

// Typed text a spreadsheet takes for a date: day, month and year between separators.
bool EscritaComoFecha(const QString& texto) {
  return texto.contains(QLatin1Char('/')) || texto.indexOf(QLatin1Char('-'), 1) > 0;
}

}  // namespace libro_calculo_cpp

const QString LibroCalculo::kExtension = QStringLiteral("xlsx");

LibroCalculo::LibroCalculo(QString ruta, bool memoriaConstante) : ruta_(std::move(ruta)) {
  const QFileInfo destino(ruta_);
  QTemporaryFile temporal(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                          QStringLiteral(".XXXXXX"));
  temporal.setAutoRemove(false);
  if (!temporal.open()) {
    error_ = temporal.errorString();
    return;
  }
  temporal_ = temporal.fileName();
  temporal.close();
  lxw_workbook_options opciones{};
  opciones.constant_memory = memoriaConstante ? LXW_TRUE : LXW_FALSE;
  libro_ = workbook_new_opt(QFile::encodeName(temporal_).constData(), &opciones);
  if (libro_) hoja_ = workbook_add_worksheet(libro_, nullptr);
  if (!hoja_) error_ = QStringLiteral("no se pudo crear el libro");
}

LibroCalculo::~LibroCalculo() {
  if (libro_) {
    workbook_close(libro_);  // frees the workbook; its file is dropped below
    libro_ = nullptr;
  }
  if (!temporal_.isEmpty()) QFile::remove(temporal_);
}

bool LibroCalculo::Valida(int fila, int columna) const {
  return hoja_ && fila >= 1 && columna >= 1 && fila <= LXW_ROW_MAX && columna <= LXW_COL_MAX;
}

// One format for each look and number format; a row's look counts as that of its own.
lxw_format* LibroCalculo::Formato(int fila, bool negrita, const QString& formatoNumero) {
  const auto propia = letras_.find(fila);
  if (!negrita && formatoNumero.isEmpty() && propia == letras_.end()) return nullptr;
  Letra letra = propia == letras_.end() ? Letra() : propia->second;
  letra.negrita = letra.negrita || negrita;
  const QString clave = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(letra.negrita)
                            .arg(letra.tamano)
                            .arg(letra.fuente)
                            .arg(letra.color)
                            .arg(letra.fondo);
  lxw_format*& formato = formatos_[clave + QLatin1Char('|') + formatoNumero];
  if (!formato) {
    formato = workbook_add_format(libro_);
    if (letra.negrita) format_set_bold(formato);
    if (letra.tamano > 0) format_set_font_size(formato, letra.tamano);
    if (!letra.fuente.isEmpty()) format_set_font_name(formato, letra.fuente.toUtf8().constData());
    if (letra.color >= 0) format_set_font_color(formato, static_cast<lxw_color_t>(letra.color));
    if (letra.fondo >= 0) {
      format_set_pattern(formato, LXW_PATTERN_SOLID);
      format_set_bg_color(formato, static_cast<lxw_color_t>(letra.fondo));
    }
    if (!formatoNumero.isEmpty()) format_set_num_format(formato, formatoNumero.toUtf8().constData());
  }
  return formato;
}

void LibroCalculo::LetraFila(int fila, const Letra& letra) { letras_[fila] = letra; }

void LibroCalculo::Anote(int columna, int largo) {
  int& ancho = anchos_[columna];
  ancho = std::max(ancho, largo);
}

void LibroCalculo::Texto(int fila, int columna, const QString& valor, bool negrita) {
  if (!Valida(fila, columna)) return;
  worksheet_write_string(hoja_, fila - 1, columna - 1, valor.toUtf8().constData(),
                         Formato(fila, negrita, QString()));
  Anote(columna, valor.size());
}

void LibroCalculo::Numero(int fila, int columna, const QString& valor) {
  double numero = 0;
  if (!libro_calculo_cpp::LeaNumero(valor, numero)) return Texto(fila, columna, valor);
  if (!Valida(fila, columna)) return;
  worksheet_write_number(hoja_, fila - 1, columna - 1, numero,
                         Formato(fila, false, formatosColumna_[columna]));
  Anote(columna, valor.trimmed().size() + 2);
}

void LibroCalculo::Fecha(int fila, int columna, const QString& valor) {
  if (valor.trimmed().isEmpty()) return;  // a date the server sent as blanks is no date at all
  lxw_datetime fecha{};
  if (!libro_calculo_cpp::LeaFecha(valor, fecha)) return Texto(fila, columna, valor);
  if (!Valida(fila, columna)) return;
  worksheet_write_datetime(hoja_, fila - 1, columna - 1, &fecha,
                           Formato(fila, false, QString::fromLatin1(libro_calculo_cpp::kFormatoFecha)));
  Anote(columna, 10);
}

void LibroCalculo::Valor(int fila, int columna, const QString& tipo, const QString& valor) {
  if (valor.isEmpty()) return;
  const QString t = tipo.trimmed().toLower();
  lxw_datetime fecha{};
  double numero = 0;
  if (t == QLatin1String("h"))
    Texto(fila, columna, valor);
  else if (t == QLatin1String("n"))
    Numero(fila, columna, valor);
  else if (t == QLatin1String("f") || (libro_calculo_cpp::EscritaComoFecha(valor) && libro_calculo_cpp::LeaFecha(valor, fecha)))
    Fecha(fila, columna, valor);
  else if (libro_calculo_cpp::LeaNumero(valor, numero))
    Numero(fila, columna, valor);
  else
    Texto(fila, columna, valor);
}

void LibroCalculo::Encabezados(int fila, const QStringList& titulos) {
  for (int i = 0; i < titulos.size(); ++i) Texto(fila, i + 1, titulos[i], true);
}

void LibroCalculo::FormatoNumero(int columna, const QString& formato) {
  formatosColumna_[columna] = formato;
}

void LibroCalculo::AnchoColumna(int columna, double ancho) {
  if (Valida(1, columna)) worksheet_set_column(hoja_, columna - 1, columna - 1, ancho, nullptr);
}

void LibroCalculo::AjusteAnchos() {
  for (const auto& [columna, largo] : anchos_) AnchoColumna(columna, std::min(largo, 80) + 1.0);
}

void LibroCalculo::Guarde() {
  if (!libro_) throw ErrorInforme{kNoGuardado, error_};
  const lxw_error resultado = workbook_close(libro_);
  libro_ = nullptr;
  hoja_ = nullptr;
  if (resultado != LXW_NO_ERROR)
    throw ErrorInforme{kNoGuardado, QString::fromUtf8(lxw_strerror(resultado))};
  if (std::rename(QFile::encodeName(temporal_).constData(), QFile::encodeName(ruta_).constData()) != 0)
    throw ErrorInforme{kNoGuardado, QStringLiteral("no se pudo poner el libro en ") + ruta_};
  temporal_.clear();
}

bool LibroCalculo::Abra() const { return plataforma::Documentos().AbraDocumento(ruta_); }
