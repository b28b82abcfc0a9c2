/*
 * Prints the voting shareholders of an assembly as fixed-width text. infGeneraInforme starts the
 * run, keeps the total from the first row in SaldoTotal, prints the headings and the totals block,
 * and lets ImprimaAccionista print each further row. SaldoTotal must be set before those rows, as
 * their percentages divide by it, and TiposUsados gathers the types that the closing legend
 * explains.
 */
#include "registry/reports/CIINASAC.h"

#include <QLineEdit>

#include "foundation/Funciones_Varias.h"

namespace ciinasac_cpp {

// Width of a full line. The totals line adds up to it: 29 + 40 + 6 + 14 + 4 + 7 + 1 = 101.
constexpr int kAncho = 101;
const char* const kCantidad = "##,###,###,##0";

constexpr TextosSuceso kTextos{"CIINASAC",
                               "Código de emisor",
                               "Número de suceso",
                               "Nombre del accionista",
                               "Cantidad de acciones (descendente)",
                               "LISTA DE ACCIONISTAS CON DERECHO A VOTO EN ASAMBLEA",
                               "Debe indicar un emisor",
                               "Error al obtener lista de asambleístas",
                               true};

const char* const kColumnas7 = "               Documento de                                                                          ";
const char* const kColumnas8 = "TAC          identificación Nombre del accionista                    Cantidad de acciones  Porcentaje";

}  // namespace ciinasac_cpp

CIINASAC::CIINASAC(QWidget* padre) : SucesoRegistro(ciinasac_cpp::kTextos, padre) {}

QString CIINASAC::Llamada() const { return Inicio("sp_AES_InformeAccAsamblea") + Final(); }

void CIINASAC::infGeneraInforme() {
  using namespace ciinasac_cpp;
  // Every run starts with nothing printed, so the viewer's empty check speaks of this run.
  if (!InicieCorrida("_Asambleistas.TXT", QStringLiteral("1-6"), 7)) return;
  // Until the loop below calls HayFila, the current row is the summary: the total in column 3, the
  // dates in 5 and 6, the note in 7. In later rows column 3 is one holder's shares.
  SaldoTotal = Columna(3);
  motor.Titulo = QStringLiteral("INFORME DE ACCIONISTAS CON DERECHO A VOTO EN ASAMBLEA");
  motor.SubTitulo = QStringLiteral("ENTE EMISOR: ") + txNombreEmisor->text() +
                    QStringLiteral("                     SUCESO FINANCIERO NÚMERO: ") + txSuceso->text();
  motor.encabezado(7, QString::fromUtf8(kColumnas7));
  motor.encabezado(8, QString::fromUtf8(kColumnas8));
  motor.encabezado(1, Funciones_Varias::ArmeLineaTresPartes(QStringLiteral("Fecha de asamblea: ") + Texto(5), QString(),
                                                            QStringLiteral("Fecha de corte para asamblea: ") + Texto(6), kAncho));
  motor.encabezado(2, LineaNota(Texto(7), false, kAncho));
  motor.EncabezadoGeneral();
  // Cleared once the first heading is out, so a heading printed later carries neither the dates
  // nor the note.
  motor.encabezado(1, QString());
  motor.encabezado(2, QString());
  // The member outlives a run; types of an earlier report would otherwise enter this legend.
  TiposUsados.clear();
  const QString regla = Blancos(74) + QStringLiteral("===============   =========");
  motor.ImprimaLinea(regla);
  motor.ImprimaLinea(Blancos(29) + Izq(QStringLiteral("TOTAL ACCIONES"), 40) + Blancos(6) + Cifra(SaldoTotal, kCantidad, 14) +
                     Blancos(4) + Cifra(ModUtil::NumeroDecimal(100), "##0.0000", 7) + QLatin1Char('%'));
  motor.ImprimaLinea(regla);
  while (Funciones_Varias::HayFila()) ImprimaAccionista();
  motor.ImprimaLinea(QString(kAncho, QLatin1Char('*')));
  motor.ImprimaLinea(QStringLiteral("- Notas:"));
  motor.ImprimaMemo(Leyenda(QStringLiteral("-   TAC (Tipo de accionista): "), TiposUsados, Tipos()));
  motor.FinInforme();
}

void CIINASAC::ImprimaAccionista() {
  using namespace ciinasac_cpp;
  const ModUtil::NumeroDecimal acciones = Columna(3);
  // Amounts line up with the totals line when TipoEIdentificacion fills 27 characters: 27 + 1 + 40
  // + 7 = 75 = 29 + 40 + 6. A holder with 250 of 1,000 shares passes 25,000 over 1,000, that is
  // 25.0000%.
  motor.ImprimaLinea(TipoEIdentificacion() + QLatin1Char(' ') + Izq(Texto(2), 40) + Blancos(7) + Cifra(acciones, kCantidad, 14) +
                     Blancos(4) + Proporcion(acciones * ModUtil::NumeroDecimal(100), SaldoTotal, "##0.0000", 7) +
                     QLatin1Char('%'));
  AgregueTipo(TiposUsados, Texto(1));
}
