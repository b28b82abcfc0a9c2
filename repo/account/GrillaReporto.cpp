/*
 * Sets up, fills and colours the grids from a table of columns. Arme goes first, then Llene reads
 * the current result of the shared connection, so the caller must have run its query just before.
 * ResalteFilaActual and PinteRojas take the same kind of row test, so a red row keeps its letter
 * under the grey.
 */
#include "repo/account/GrillaReporto.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"

namespace GrillaReporto {

void Arme(plataforma::Cuadricula& grilla, const Tabla& tabla) {
  grilla.FijeColumnas(static_cast<int>(tabla.size()));
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    const int c = static_cast<int>(i);
    grilla.FijeTituloColumna(c, QString::fromUtf8(tabla[i].titulo));
    if (tabla[i].formato) grilla.FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(tabla[i].formato)));
  }
}

// acepte takes no argument: it looks at the current row through the same connection. A rejected
// row is skipped and reading goes on.
int Llene(plataforma::Cuadricula& grilla, const Tabla& tabla, const Aceptacion& acepte) {
  std::vector<plataforma::ModeloCuadricula::Fila> filas;
  while (Funciones_Varias::HayFila()) {
    if (acepte && !acepte()) continue;
    plataforma::ModeloCuadricula::Fila& fila = filas.emplace_back();
    for (const Columna& c : tabla) fila.push_back(Funciones_Varias::DevuelvaColumna(c.resultado).toStdString());
  }
  // The connection is released before the grid changes, and the count is taken before the move
  // empties the list.
  ModUtil::CanceleResultados();
  const int cuantas = static_cast<int>(filas.size());
  grilla.AgregueFilas(std::move(filas));
  return cuantas;
}

void ResalteFilaActual(plataforma::Cuadricula& grilla, Roja roja, Color color) {
  // The grey current row is the only mark: a click selects nothing, so no selection colour
  // covers the grey (or a red row's text).
  grilla.setSelectionMode(QAbstractItemView::NoSelection);
  // Every call adds a connection, so call it once per grid. The grid is also the context object,
  // which ends the connection with it.
  QObject::connect(&grilla, &plataforma::Cuadricula::CambioDeFila, &grilla,
                   [&grilla, roja = std::move(roja), color = std::move(color)](int anterior, int nueva) {
                     auto letra = [&](int fila) {
                       if (!roja || !roja(fila)) return QColor();
                       return color ? color(fila) : kRojo;
                     };
                     // The row left may no longer exist after the grid was emptied or refilled, or
                     // may be -1 when there was none.
                     if (anterior >= 0 && anterior < grilla.CantidadFilas())
                       grilla.FijeColorFila(anterior, QColor(), letra(anterior));
                     if (nueva >= 0) grilla.FijeColorFila(nueva, kGris, letra(nueva));
                   });
}

void PinteRojas(plataforma::Cuadricula& grilla, int columna, const Roja& roja, const Color& color) {
  for (int fila = 0; fila < grilla.CantidadFilas(); ++fila) {
    if (!roja(fila)) continue;
    grilla.FijeColorFila(fila, QColor(), color ? color(fila) : kRojo);
    grilla.FijeFilaActual(fila, columna);
  }
}

// "0123" goes out as it reads, without quotes; "A12", an empty text or a number too long for 64
// bits goes out as a literal.
QString Identificador(const QString& texto) {
  const QString t = texto.trimmed();
  bool entero = false;
  t.toLongLong(&entero);
  return entero ? t : ModUtil::EncierreEnComillas(t);
}

std::optional<ModUtil::NumeroDecimal> Monto(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char(','));
  return ModUtil::LeaNumero(t);
}

}  // namespace GrillaReporto
