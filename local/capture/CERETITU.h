// "Reporte de Títulos Digitados": the titles, amortisations and coupons typed for a depositant's
// or an issuer's operations not yet moved to delivery, to the printer or the viewer. A printer
// run that ended well marks the titles it selected not yet printed as printed ("1").
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "foundation/NumeroDecimal.h"

class CorridaClasica;
class EntidadInforme;
class QPushButton;
class QRadioButton;


class CERETITU : public QDialog {
 public:
  explicit CERETITU(QWidget* padre = nullptr);

  EntidadInforme* Entidad;
  QRadioButton *MP, *MS, *AMBOS, *Impresos, *NoImpresos, *AMBAS;
  QPushButton *cmdimprime, *cmdvisualizar, *CmdSalir;

  void GenereReporte(const QString& destino);
  // The report's query for the choices on the screen.
  QString Consulta() const;

 private:
  void AjusteTipoEmpresa();
  QString Condiciones() const;
  QString Detalle(const QStringList& fila);
  void SaltePagina(CorridaClasica& corrida);
  void Escriba(CorridaClasica& corrida, const QString& linea);
  void ImprimaEncabezado(CorridaClasica& corrida);
  void Totales(CorridaClasica& corrida, bool impresora);
  bool Marque();

  std::int16_t pagina_ = 0, lineas_ = 0;
  QString fecha_, hora_, nombre_, operacion_, titulo_;
  ModUtil::NumeroDecimal colones_, dolares_;
};
