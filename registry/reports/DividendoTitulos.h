// The beneficiaries of an event paid in securities: a dividend in shares, a dividend in
// participations of closed funds (one totals block per fund) or a split. Per holder its balance,
// what the event gives, the fraction left over with its amount and how it is paid. The three
// forms differ only by the row of `VarianteDividendo` they pass.
#pragma once

#include "registry/reports/SucesoRegistro.h"

struct VarianteDividendo {
  TextosSuceso textos;
  const char* parametro;  // the call's line after the type
  const char* titulo;
  const char* subtitulo;  // before the name
  const char* separador;  // between the name and the event
  const char* fecha;      // the payment date's label
  const char* factor;     // the factor's label
  std::int16_t letra;     // font size
  bool negrita;           // bold after the totals follows the report's flag
  bool split;             // the CEB and CFB balances and shares instead of balance and dividend
  bool fondos;            // one totals block per fund
  const char* columnas7;
  const char* columnas8;
  const char* leyenda;    // the holder-type legend's prefix
  const char* archivo;    // the data file's name after the issuer code
};

class DividendoTitulos : public SucesoRegistro {
 public:
  DividendoTitulos(const VarianteDividendo& variante, QWidget* padre);

  QString TiposUsados, InstruccionesUsadas;

  QString Llamada() const override;
  void infGeneraInforme() override;
  void ImprimaBeneficiario();

 private:
  void GuardeBloque();
  // The totals line of the current row under its label.
  QString LineaTotales(const QString& rotulo) const;
  // The quantity columns and the fraction with its amount.
  QString Cantidades() const;
  void ImprimaFondos();
  void ImprimaNotas();

  const VarianteDividendo& variante_;
  int ancho_;
};
