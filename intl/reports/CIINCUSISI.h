// "Informe de custodia internacional a nivel de ISIN": international custody at a cut-off date
// per ISIN, by currency and custodian with totals and record counts. The one custody report on
// the report engine: the engine keeps the pages and calls back the screen, which owns the
// heading, the group titles and the totals. Each use of its menu item opens another window.
#pragma once

#include <QString>

#include "foundation/NumeroDecimal.h"
#include "foundation/claInforme.h"
#include "intl/reports/CIINCUSISI_Parametros.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

namespace plataforma {
class BarraEstado;
}

class CIINCUSISI : public MarcoInforme, public FiltroDepositante, public FormaInforme {
 public:
  // A currency's or a custodian's sums and rows.
  struct Grupo {
    ModUtil::NumeroDecimal nominal, pignorado;
    int registros = 0;
  };
  struct Estado {
    QString moneda;    // "[", code, "] ", name
    QString custodio;  // the number right-aligned in 6, then the name
    Grupo totalMoneda, totalCustodio;
  };

  explicit CIINCUSISI(QWidget* padre = nullptr);

  void Cargue();
  // Keys compared in small letters, as the engine compares them.
  void ProceseBoton(const QString& clave);
  CIINCUSISI_Parametros Parametros() const;
  const CIINCUSISI_Parametros& UltimosParametros() const { return ultimos_; }

  QWidget* Ventana() override { return this; }
  bool infObtieneDatosInforme() override;
  void infGeneraInforme() override;
  void infLleneEncabezado() override;
  void encabezado() override { infLleneEncabezado(); }

  void ImprimaTituloMoneda();
  void ImprimaTituloCustodio();
  void ImprimaTotalCustodio();
  void ImprimaTotalMoneda();
  // The current row: its group changes, its line and its sums.
  void ImprimaLineaIsin();

  claInforme informe;
  Estado estado;

  QLineEdit *txFecha, *txCliente, *txNombreCliente, *txMoneda, *txNombreMoneda, *txCustodio, *txNombreCustodio;
  QLineEdit *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento, *txSerie, *Isin, *txOperacion;
  EtiquetaClic *etCliente, *etMoneda, *etCustodio, *etEmisor, *etInstrumento, *etSerie;
  plataforma::BarraEstado* Tablero;

 private:
  void GenereArchivo();
  void ImprimaTotal(const QString& etiqueta, Grupo& grupo);
  QString fechaDelDia_;
  CIINCUSISI_Parametros ultimos_;
};
