// Server messages, client errors and the error log.
//
// Every report of the connection's error control is written as one line to the error log, then
// collected silently (while a connection is being opened) or shown as one Spanish box from a
// fixed table. Line breaks inside box texts are "\n".
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/db/Conexion.h"

namespace ModUtil {

struct TipoMensajeSql {
  std::int16_t tipo = 0;  // 1 server message, 2 client error
  std::int32_t numero = 0;
  std::int16_t severidad = 0;
  QString texto;
  std::int16_t estado = 0;
  QString servidor;
  QString procedimiento;
  std::int32_t linea = 0;
};

extern bool gColeccionando;
extern std::vector<TipoMensajeSql> gMensajesColeccionados;
extern std::int16_t gCantidadMensajes;
extern std::int16_t gIndiceMensaje;
// Server messages above severity 10 and client errors seen since start, shown or collected:
// a statement failed when this moved while it ran.
extern std::int32_t gFallasSql;

// The error control of the programs: forwards the component's two events to the handlers below.
plataforma::ControlErrores& ControlErroresPrograma();

void ProceseMensajeServidor(long numero, int severidad, const QString& texto, int estado,
                            const QString& servidor, const QString& procedimiento, long linea);
void ProceseErrorCliente(long numero, int severidad, const QString& texto, int& respuesta);
void RegistreError(const QString& fuente, long numero, const QString& texto);
void MuestreMensajeSql(int tipo, long numero, int severidad, const QString& texto, int& respuesta,
                       int estado, const QString& servidor, const QString& procedimiento,
                       long linea);
void InicieColeccionMensajes();
void TermineColeccionMensajes();
void ColeccioneMensaje(int tipo, long numero, int severidad, const QString& texto, int estado,
                       const QString& servidor, const QString& procedimiento, long linea);
bool SiguienteMensaje();
void MuestreErrorInterno(const QString& texto);

// The error log's path: the setting Errorlog, else ERRORLOG.TXT in the user's own state folder
// (plataforma::CarpetaEstado); empty when there is none, and nothing is logged.
QString RutaErrorLog();

}  // namespace ModUtil
