/*
 * Puts the type and document of an import line in the boxes first and checks them afterwards, so a
 * rejected line still shows its values.
 */
#include "registry/IdentificacionArchivo.h"

#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "platform/ui/CajaMascara.h"

QString IdentificacionArchivo::Ponga(QLineEdit& tipoCodigo, QComboBox& tipoLista, plataforma::CajaMascara& documentoCaja,
                                     const QString& tipo, const QString& documento) {
  tipoCodigo.setText(tipo);
  tipoLista.setCurrentIndex(Funciones_Varias::UbiqueEnCombo(&tipoLista, tipo, 3, QStringLiteral("c"), QString()));
  documentoCaja.FijeMascara(QString());
  documentoCaja.FijeTexto(documento);
  // This check comes first: an empty type with document "12A" is reported as not numeric, not as
  // missing.
  if (!Funciones_Varias::ContieneSolo(tipo + documento, QStringLiteral("0123456789")))
    return QStringLiteral("- Tipo de persona y número de documento solo deben contener números");
  if (tipo.isEmpty() || documento.isEmpty())
    return QStringLiteral("- Tipo de persona y número de documento son valores exigidos");
  return {};
}
