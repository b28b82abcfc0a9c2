#include "foundation/Globales.h"

QString gServidor;
QString gUsuario;
QString gClave;
QString gEstacion;
QString gBaseDatos;
QString gCompania;

std::int16_t gResultado = 0;
std::int32_t gEjecuciones = 0;
bool gVerSql = false;

QString gLineaComandos;
QString gTerminal;
QString gTituloAplicacion;

bool gErroresDetallados = false;

QString gCodigoSistema = QStringLiteral("VORTA");
