// The person type and document of a line of a holders' import file, put in a screen's boxes as
// a user would type them and checked as every holders' import checks them.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
namespace plataforma {
class CajaMascara;
}

namespace IdentificacionArchivo {

// Fills the type's code box and list and the document (its mask removed); answers the line's
// error ending ("- Tipo de persona y número de documento ..."), empty when both are digits only.
QString Ponga(QLineEdit& tipoCodigo, QComboBox& tipoLista, plataforma::CajaMascara& documentoCaja, const QString& tipo,
              const QString& documento);

}  // namespace IdentificacionArchivo
