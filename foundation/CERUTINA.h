// The output channel of fixed-width reports: one line at a time to the printer, the report
// viewer or an open text file; the padding routines every report builds its columns with; and
// the classic page heading. Report forms set the report globals below before they print.
#pragma once

#include <QString>
#include <cstdint>

class QIODevice;

using DestinoInforme = QString;  // "IMPRESORA", "PANTALLA", or any other value: the open file

extern DestinoInforme gDestino;
// The open report text file, written when gDestino is neither of the two words (the original
// kept a file number here).
extern QIODevice* gArchivoInforme;
extern std::int16_t gAnchoInforme;
extern QString gLinea;
extern std::int16_t gContadorLineas;
extern std::int16_t gContadorPaginas;
extern QString gEncabezado1, gEncabezado2, gEncabezado3, gEncabezado4, gEncabezado5,
    gEncabezado6, gEncabezado7, gEncabezado8, gEncabezado9, gEncabezado10;
extern QString gLetraInforme;
extern std::int16_t gTamanoLetra;
extern bool gNegrita, gCursiva, gTachada, gSubrayada;
extern QString gNombreEmpresa;
extern QString gTitulo;
extern QString gFechaServidor;  // YYYYMMDD
extern QString gHoraServidor;   // HHMMSS + AM/PM mark

namespace CERUTINA {

void EscribaLinea(const QString& linea, const DestinoInforme& destino);
void ImprimaLineaVacia(QString& linea, const DestinoInforme& destino);
QString AjusteIzquierda(const QString& texto, std::int16_t ancho);
QString AjusteDerecha(const QString& texto, std::int16_t ancho);
QString Centre(const QString& texto, std::int16_t ancho);
void ImprimaEncabezado(const QString& nombreForma, const QString& h1, const QString& h2,
                       const QString& h3, const QString& h4, const QString& h5,
                       const QString& h6, const QString& h7, const QString& h8,
                       const QString& h9, const QString& h10, std::int16_t ancho,
                       const DestinoInforme& destino, std::int16_t& contadorPaginas,
                       std::int16_t& contadorLineas);

}  // namespace CERUTINA
