// What the two operation queries share besides the period and the paged grid: who the caller
// is, the reading of a result row (a refusal is a row of exactly two columns, so that a title or
// operation numbered 1 stays data), the page-key pieces, the key condition and order of a
// history select, and a grid laid out from a table of columns.
#pragma once

#include <QString>
#include <initializer_list>

#include "platform/ui/EjecutorModal.h"

class QComboBox;
class QWidget;
namespace plataforma {
class Cuadricula;
}

namespace ComunConsultas {

// Participant (broker or depositant: its own company and branch), the exchange (its company
// is gSiglaEmpresa or of type BOLSA), or neither.
struct Llamador {
  QString usuario, empresa, sucursal;
  bool participante = false, bolsa = false;
  bool Valido() const { return participante || bolsa; }
  // `@central`: null for a participant, the exchange's code otherwise.
  QString Central() const;
};
Llamador LeaLlamador();

// Column n of the current row, trimmed.
QString Columna(int n);
// The current row is a refusal: two columns, the first not 0. `codigo` gets the second.
bool EsRechazo(int& codigo);
// A number text through a zero mask ("000000000000", "000"), a DD/MM/YYYY date as YYYYMMDD.
QString Ceros(const QString& texto, const QString& mascara);
QString FechaLlave(const QString& ddmmyyyy);
// " and <expr> > 'llave'" (forward, 2) or ">=" (back, 1); empty on a first page.
QString CondicionLlave(const QString& expresion, bool primeraPagina, int direccion, const QString& llave);
// " order by <expr>": a history select pages in its key's order.
QString OrdenLlave(const QString& expresion);
// A quoted argument of a paging call: null on a first page.
QString ArgumentoPagina(bool primeraPagina, const QString& valor);

// One column of a grid: heading, width in characters (0: default), display format.
struct ColumnaGrilla {
  const char* titulo;
  const char* formato = nullptr;
};
void PrepareGrilla(plataforma::Cuadricula& grilla, const char* nombre, std::initializer_list<ColumnaGrilla> columnas);

// A number shown as typed values are: "99.250" is "99.25", "0.000" is "0".
QString NumeroSimple(const QString& texto);

// "exec marbo..sp_CUST_fecha_hora 112" into gFechaServidor and gHoraServidor, when a row comes.
void LeaFechaServidor();

// Beep, then `texto` with the question icon under gNombreEmpresa.
void Avise(const QString& texto, bool beep = true);

// The currencies of marbo..CEMONEDA as report screens list them: the code in characters 1-2,
// two blanks, the name in 15 from character 5. How many there are.
int LleneMonedas(QComboBox& lista);

// A help list shown modally with its result emptied first; true when it gave one.
template <class Lista>
bool Escoja(QWidget* padre, QString& resultado) {
  resultado.clear();
  {
    Lista lista(padre);
    plataforma::MuestreModal(lista);
  }
  return !resultado.trimmed().isEmpty();
}

}  // namespace ComunConsultas
