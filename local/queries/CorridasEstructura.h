// The seven runs of the portfolio structure by depositant: one family that shares the access
// rule, the arguments, the heading, the grouping per depositant and the totals, and differs in
// its procedure, its filter and its line layout. It takes plain values, so the screen only
// collects them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/NumeroDecimal.h"

class CorridaClasica;

class CorridasEstructura {
 public:
  enum class Desglose { Detallado, Custodia, Cuenta, Emisor, Dias, Instrumento, Lugar };

  // Who runs it, as the login tells.
  struct Llamador {
    QString empresa, sucursal, tipo;  // parameters "t", "e" and "i"
    bool Participante() const;        // type PUEST or DEPOS
    bool Bolsa() const;               // company gSiglaEmpresa or type BOLSA
  };

  struct Parametros {
    Desglose desglose = Desglose::Lugar;
    QString destino;                   // "IMPRESORA" or "PANTALLA"
    QString depositante, sucursal;     // the screen's boxes
    QString mes, ano;
    QString monedaItem;                // the item at the list's index
    QString monedaTexto;               // the list's text
    QString filtro1, filtro2;          // custody/sub-custody, account/sub-account, days, or one code
    Llamador llamador;
  };

  // The statement; nothing when the access rule stops the run.
  static std::optional<QString> Sentencia(const Parametros& p);
  // The filter reaches the procedure (and heading line 3 names it).
  static bool FiltroEnviado(const Parametros& p);
  // The ten heading lines for the current row.
  static std::array<QString, 10> Encabezado(const Parametros& p, const QString& nombreDepositante);
  // The detail line of the current row.
  static QString LineaDetalle(const Parametros& p);
  // A total line: the label and the sums at the amount places of the breakdown.
  static QString LineaTotal(Desglose d, const QString& etiqueta, const std::array<ModUtil::NumeroDecimal, 4>& sumas);

  // The whole run; false when it ended before its end (refused, no rows, an error).
  bool Corra(const Parametros& p);

  std::int16_t paginas = 0, lineas = 0;

 private:
  struct Sumas {
    std::array<ModUtil::NumeroDecimal, 4> grupo;  // titles, coupons, amortisations, row totals
    std::array<ModUtil::NumeroDecimal, 3> informe;
  };
  void Produzca(CorridaClasica& corrida, const Parametros& p);
  void Encabece(CorridaClasica& corrida, const Parametros& p);
  void FinGrupo(CorridaClasica& corrida, const Parametros& p, bool ultimo);
  void TotalGeneral(CorridaClasica& corrida, const Parametros& p);
  void Acumule(const Parametros& p);

  Sumas sumas_;
  QString llave1_, llave2_, nombre_;
};
