#include "c_numbers.h"

#include <clocale>

#if !defined(_WIN32)
#include <locale.h>
#endif

namespace gi {

void useCNumbers() {
    std::setlocale(LC_NUMERIC, "C");
}

// Windows' C runtime starts in the "C" locale and the toolkit leaves it there, so only POSIX systems need the scope.
#if !defined(_WIN32)
CNumbersScope::CNumbersScope() {
    // the thread's texts keep the process's locale; only the numbers become "C"
    const locale_t base = duplocale(LC_GLOBAL_LOCALE);
    if (!base)
        return;
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", base);
    if (!c) {
        freelocale(base);
        return;
    }
    m_c = c;
    m_previous = uselocale(c);
}

CNumbersScope::~CNumbersScope() {
    if (!m_c)
        return;
    uselocale(static_cast<locale_t>(m_previous));
    freelocale(static_cast<locale_t>(m_c));
}
#else
CNumbersScope::CNumbersScope() = default;
CNumbersScope::~CNumbersScope() = default;
#endif

} // namespace gi
