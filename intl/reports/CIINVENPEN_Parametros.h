// What the pending-to-assign sales screen gathers for its document, taken at the key's click.
#pragma once

#include <QString>

struct CIINVENPEN_Parametros {
  enum class Documento { Html, Excel };

  Documento documento = Documento::Html;  // "html" or "excel"
  QString txpue_ven, txnom_pue_ven, txsuc_ven, txnom_suc_ven;  // seller
  QString txpue_com, txnom_pue_com, txsuc_com, txnom_suc_com;  // buyer
  QString txfec_liq;  // settlement cut-off date DD/MM/YYYY
  QString tipo;       // "123" with "Todas", else the digits of the marked operation types
  QString mercado;    // "12" with "Todos", else the digits of the marked markets
  QString origen;     // "123456" with "Todos", else the digits of the marked origins
  QString txNombreArchivo;  // with the document's extension ("html" or "xlsx")
  bool veAbrir = true;
  bool restringido = false;
};
