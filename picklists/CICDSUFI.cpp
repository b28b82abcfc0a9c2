#include "picklists/CICDSUFI.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace cicdsufi_cpp {

const DisenoConsulta kDiseno{
    "CICDSUFI",
    "Consulta a tabla de sucesos financieros",
    "convert(varchar,a.asamblea)+'.'+convert(varchar,a.suceso), "
    "convert(varchar(10),a.fecha_registro,103), e.emisor, a.tipo_suceso, a.estado, a.asamblea, "
    "a.suceso",
    "custodia..AES_SUCESO_FINANCIERO a, custodia..AES_ASAMBLEA_ACCIONISTA e",
    "a.asamblea=e.asamblea",
    "",
    "a.asamblea,a.suceso",
    {"Suceso", "Fecha", "Emisor", "Tipo", "Estado", "Asamblea", "Suceso"},
    {
        {"txAsamblea", "asamblea", "a", "Número de asamblea", "N"},
        {"txSuceso", "suceso", "a", "Número de suceso financiero", "N"},
        {"txFecha_registro", "fecha_registro", "a", "Fecha de registro del suceso", "F"},
        {"txTipo_suceso", "tipo_suceso", "a", "Tipo de suceso"},
        {"txNem_emi", "emisor", "e", "Código de emisor"},
        {"txTipo_accion", "tipo_accion", "a", "Tipo de accion"},
        {"txEstado", "estado", "a", "Estado del suceso financiero"},
        {"txFecha_asamblea", "fecha_asamblea", "e", "Fecha de realización de asamblea", "F"},
        {"txFecha_corte_asamblea", "fecha_corte_asamblea", "e", "Fecha de corte para asambleístas",
         "F"},
        {"txFecha_ejecucion", "fecha_ejecucion", "a", "Fecha de pago del suceso", "F"},
        {"txFecha_corte_suceso", "fecha_corte_suceso", "a", "Fecha de corte para el suceso", "F"}},
    true};

constexpr int kLargoTipoSuceso = 2;
constexpr int kLargoTipoAccion = 1;

// The chosen item's text, or null when the text was typed rather than chosen.
QString Elegido(const QComboBox& combo) {
  const int i = combo.currentIndex();
  return i >= 0 && combo.currentText() == combo.itemText(i) ? combo.itemText(i) : QString();
}

}  // namespace cicdsufi_cpp

CICDSUFI::CICDSUFI(QWidget* padre) : FormaCodigos(cicdsufi_cpp::kDiseno, padre) {
  coTipo_suceso = Combo("txTipo_suceso", "coTipo_suceso",
                        {QStringLiteral("SP - Desdoblamiento"),
                         QStringLiteral("CA - Capitalización de cuentas patrimoniales"),
                         QStringLiteral("DI - Pago dividendos"), QStringLiteral("AU - Aumento de capital")});
  coTipo_accion = Combo("txTipo_accion", "coTipo_accion",
                        {QStringLiteral("C - Común"), QStringLiteral("P - Preferente")});
  coEstado = Combo("txEstado", "coEstado",
                   {QStringLiteral("01 - Incluído"), QStringLiteral("05 - Confirmado"),
                    QStringLiteral("10 - Calculado fecha asamblea"),
                    QStringLiteral("15 - Calculado fecha suceso"), QStringLiteral("99 - Ejecutado")});
}

// The combo stands where its box would: the box is only what the engine reads.
QComboBox* CICDSUFI::Combo(const char* caja, const char* nombre, const QStringList& elementos) {
  QLineEdit* texto = Caja(caja);
  int fila = 0, columna = 0, filas = 0, columnas = 0;
  Rejilla()->getItemPosition(Rejilla()->indexOf(texto), &fila, &columna, &filas, &columnas);
  texto->hide();
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(nombre));
  combo->setEditable(true);
  combo->addItems(elementos);
  combo->setCurrentIndex(-1);
  Rejilla()->addWidget(combo, fila, columna);
  plataforma::InstaleEntrada(combo, [combo] { Funciones_Varias::SeleccioneTexto(combo); });
  plataforma::InstaleFiltroTeclas(
      combo, [combo](int& tecla) { Funciones_Varias::AvanceConEnter(combo, tecla); });
  return combo;
}

void CICDSUFI::AjusteConsulta() {
  if (Funciones_Varias::EsVacio(EMISOR)) return;
  fConsulta.Sql_join += QStringLiteral(" and e.emisor=") + ModUtil::EncierreEnComillas(EMISOR);
  Caja("txNem_emi")->setText(EMISOR);
  Caja("txNem_emi")->setEnabled(false);
}

void CICDSUFI::CopieCodigosCombos() {
  const QString estado = cicdsufi_cpp::Elegido(*coEstado);
  Caja("txEstado")->setText(estado.isNull() ? coEstado->currentText()
                                            : estado.left(estado.indexOf(QLatin1Char('-'))));
  const QString accion = cicdsufi_cpp::Elegido(*coTipo_accion);
  Caja("txTipo_accion")->setText(accion.isNull() ? coTipo_accion->currentText()
                                                 : accion.left(cicdsufi_cpp::kLargoTipoAccion));
  const QString suceso = cicdsufi_cpp::Elegido(*coTipo_suceso);
  Caja("txTipo_suceso")->setText(suceso.isNull() ? coTipo_suceso->currentText()
                                                 : suceso.left(cicdsufi_cpp::kLargoTipoSuceso));
}

void CICDSUFI::Boton(const QString& clave) {
  CopieCodigosCombos();
  fConsulta.Menu(clave);
}

void CICDSUFI::conDevuelvaValores() { Devuelva(0, pSuceso); }
