#pragma once

#include "text_encoding.h"

#include <QString>

namespace gi {

// A Qt SQL driver of our own over the Firebird client, for the connections whose text is not UTF-8. Qt 6.4's QIBASE
// attaches with lc_ctype UTF8 whatever its options say: a CHARACTER SET NONE database holding WIN1252 bytes then
// loses every accented letter on the way (the server drops the bytes that are not UTF-8), and a literal sent as UTF-8
// never matches the stored bytes. This driver attaches with the connection's own character set, so that the server
// hands NONE columns' bytes over as they are stored and reads the statement text in that set; it decodes and
// encodes that text with `TextEncoding`.
//
// Its connect options: "ISC_DPB_LC_CTYPE=<Firebird set>;GI_TEXT_ENCODING=<TextEncoding name>" (see
// connectOptions). Every statement outside a transaction runs in one of its own, committed at once; a result
// is read whole when it runs.
namespace FirebirdText {

// The name the driver is registered under (registering it on first use); empty when this installation was built
// without the Firebird client's headers and cannot read such text.
QString driverName();

// The connect options that read and write text in `encoding`.
QString connectOptions(const TextEncoding& encoding);

} // namespace FirebirdText

} // namespace gi
