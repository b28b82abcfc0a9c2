// The custody certificate document: a macro-certificate of what one depositant and branch hold
// at a date in one currency, or the certificate of one operation at one of its dates. The rows
// come grouped by custody place, sub-custody and account; each closed group prints the title,
// coupon and amortisation totals of the levels it closes, then the grand totals and the
// depository's closing statements. It takes plain values, so the screen only collects them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/NumeroDecimal.h"

class CorridaClasica;

class CorridaCertificado {
 public:
  // Who runs it, as the login tells: parameters "t", "i" and "u".
  struct Llamador {
    QString empresa, tipo, usuario;
    bool Participante() const;  // type PUEST or DEPOS
    bool Bolsa() const;         // company gSiglaEmpresa or type BOLSA (and no participant)
  };

  struct Parametros {
    QString destino;  // "IMPRESORA" or "PANTALLA"
    bool macro = true;
    QString depositante, nombreDepositante, sucursal;
    QString custodia, subcustodia, cuenta;  // as the boxes show them (code, blank, name)
    QString monedaItem;                     // the chosen currency item, empty when none
    QString fecha;                          // typed; DD/MM/YYYY once the run accepted it
    QString operacion, fechaOperacion;      // certificate: 12 digits, DD/MM/YYYY
    Llamador llamador;
  };

  enum class Fin { Completo, Detenido, FechaRechazada };

  // The checks of the mode and its statement; nothing when a check stopped the run (told in a
  // box when the check has words). A macro-certificate's accepted date is normalised in `p`.
  std::optional<QString> Sentencia(Parametros& p);
  // The whole run: destination, checks, document.
  Fin GenereCertificado(Parametros& p);

  // A text written at width `ancho`: the lines it becomes, justified where it is broken.
  static QStringList ImprimaParrafo(QString texto, int ancho);
  // "05 DE ENERO DE 2023" of a DD/MM/YYYY date.
  static QString FechaEnLetras(const QString& ddmmyyyy);

  std::int16_t paginas = 0, lineas = 0;

 private:
  using Montos = std::array<ModUtil::NumeroDecimal, 3>;  // titles, coupons, amortisations
  struct Nivel {
    QString llave;
    Montos montos;
  };

  void Reinicie();
  void Produzca(const Parametros& p);
  void Escriba(const QString& linea, bool cuente = true);
  void Encabece();
  QString LineaTitulos() const;
  QString LineaDetalle() const;
  void Agrupe();
  void CierreNivel(Nivel& nivel, const QString& llave, const QString& tras, int ancho);
  void ImprimaSubtotales();
  void AcumuleFila();
  void ImprimaBloqueCuenta();
  void ImprimaDetalle();
  void VerifiquePagina();
  void SaltoDeHoja(int vacias, bool conTitulos);
  void LleneEncabezadoMacro(const Parametros& p);
  void LleneEncabezadoCertificado();
  void ImprimaCierre(const Parametros& p);
  void ImprimaTotalesMacro();
  void ImprimaTotalesCertificado(const Parametros& p);
  void ImprimaTotales();
  void ImprimaParrafo(const QString& texto);
  void SaltePagina();

  CorridaClasica* corrida_ = nullptr;
  bool macro_ = true, nuevoBloque_ = true, fechaRechazada_ = false;
  QString linea_;  // the last line built
  QString hoy_;    // DDMMYYYY
  std::array<QString, 10> encabezado_;
  std::array<QString, 4> subtotales_;
  Nivel cuenta_, subcustodia_, custodia_;
  Montos total_;
  QString plazo_, vencimientoPlazo_, nombreEncabezado_;
};
