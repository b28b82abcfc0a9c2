// The open-positions report's two XML files: the tripartite repo positions (RepoPositions) and the
// contributions to repo-in-account operations (ArchivoAportes). Each writer starts on the current
// row of the shared connection, reads every remaining row, builds the whole document and writes
// it in one step. A value that is no amount where one is due ends the writer (ErrorInforme 13)
// with nothing written.
#pragma once

#include <QString>

namespace CIINREPO_Xml {

// False when the user kept an existing file; throws ErrorInforme when the file fails.
bool GenereXmlReportosTripartitos(const QString& ruta);
bool GenereXmlAportes(const QString& ruta);

// The account of a tripartite position: "02", the entity ("000" when empty), "000", the account
// and the check digit over all but the leading "02".
QString CuentaPosicion(const QString& entidad, const QString& cuenta);

}  // namespace CIINREPO_Xml
