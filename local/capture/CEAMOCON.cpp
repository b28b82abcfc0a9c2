#include "local/capture/CEAMOCON.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/CalendarioPagos.h"
#include "local/capture/FechaDigitada.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace ceamocon_cpp {

const QString kMascaraMonto = QStringLiteral("###,###,###,##0.00");

}  // namespace ceamocon_cpp

CEAMOCON::CEAMOCON(const QString& instrumento, QWidget* padre)
    : DialogoCalendario("CEAMOCON", QStringLiteral("Inclusión de Amortizaciones"), padre) {
  primero = CajaEnMarco(QStringLiteral("Nº de 1ª  Amortización "), "primero");
  primero->setMaxLength(12);
  Fecha = CajaEnMarco(QStringLiteral("Fecha de 1ª  Amortización"), "Fecha");
  Monto = CajaEnMarco(QStringLiteral("Monto"), "Monto", &Frame3D2);
  Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
  AgregueBotones();

  FechaServidor = ModUtil::DevuelvaValor(QStringLiteral("SELECT convert(char(10),getdate(),103)")).trimmed();
  primero->setText(QStringLiteral("1"));
  const bool conMonto = !CalendarioPagos::EsInstrumentoBDE(instrumento);
  Frame3D2->setVisible(conMonto);
  Frame3D2->setEnabled(conMonto);
  Monto->setEnabled(conMonto);

  CajaNumeroDoce(primero, [this] { return Fecha; });
  plataforma::InstaleEntrada(Fecha, [this] { ModUtil::Sel(Fecha); });
  plataforma::InstaleFiltroTeclas(Fecha, [](int& tecla) {
    if (tecla == 13) {
      CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
      tecla = 0;
      return;
    }
    CERUTINA::FiltreTeclaFecha(tecla);
  });
  plataforma::InstaleSalidaValidada(Fecha, [this] { return SalgaDeFecha(); });
  plataforma::InstaleEntrada(Monto, [this] { ModUtil::Sel(Monto); });
  plataforma::InstaleFiltroTeclas(Monto, [this](int& tecla) {
    if (tecla == 13) {
      if (!Monto->text().isEmpty()) {
        Monto->setText(ModUtil::FormateeConMascara(Monto->text(), ceamocon_cpp::kMascaraMonto));
        Enfoque(Command3D1);
      }
      tecla = 0;
      return;
    }
    ModUtil::AD(Monto, tecla, 2);
  });
  plataforma::InstaleSalida(Monto, [this] {
    if (!Monto->text().isEmpty()) Monto->setText(ModUtil::FormateeConMascara(Monto->text(), ceamocon_cpp::kMascaraMonto));
  });
}


// A date typed short takes the server's year; a wrong one keeps the cursor in the box.
bool CEAMOCON::SalgaDeFecha() {
  if (Fecha->text().isEmpty()) return true;
  const auto fecha = FechaDigitada::Complete(Fecha->text(), FechaServidor);
  if (!fecha) return Rechace(FechaDigitada::kIncorrecta, Fecha);
  Fecha->setText(*fecha);
  return true;
}

bool CEAMOCON::Valide() {
  if (primero->text().isEmpty())
    return Rechace(QStringLiteral(" Debe de digitar el número de la primera amortización "), primero);
  if (Fecha->text().isEmpty())
    return Rechace(QStringLiteral(" Debe de digitar la fecha de la primera amortización "), Fecha);
  if (Monto->isEnabled() && ModUtil::LeaNumero(Monto->text()).value_or(ModUtil::NumeroDecimal()).EsCero())
    return Rechace(QStringLiteral(" Debe de digitar el monto de la amortización "), Monto);
  return true;
}
