#pragma once

// Numbers that C functions write and read (printf's "%g", strtod) use "." whatever the user's locale. The toolkit
// sets the whole C locale from the environment when the application object is made (LANG=pt_BR.UTF-8 gives
// "75,5"), and C libraries that write files (libxlsxwriter) format their numbers with it.
namespace gi {

// Process-wide: the numeric part of the C locale goes back to "C". Called right after the application object is
// made, before any file is written; texts, dates and messages keep the user's locale.
void useCNumbers();

// For its lifetime, C number formatting on this thread uses "." whatever the process's locale is: a writer that
// hands numbers to a C library holds one, so its file is right in any process (a test, a future command).
class CNumbersScope {
public:
    CNumbersScope();
    ~CNumbersScope();
    CNumbersScope(const CNumbersScope&) = delete;
    CNumbersScope& operator=(const CNumbersScope&) = delete;

private:
    void* m_c = nullptr;        // locale_t of "C" numbers
    void* m_previous = nullptr; // the thread's locale before
};

} // namespace gi
