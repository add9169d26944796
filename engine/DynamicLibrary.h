#pragma once
// A shared library opened at run time (dlopen) and its functions looked up by name, for the libraries the game
// loads only when first needed instead of at process start.

#include <dlfcn.h>

#include <string>

// The library stays loaded for the life of the process once opened (its functions may be held anywhere); the
// first problem met, opening or looking up, is kept as a message for the caller's log.
class DynamicLibrary {
public:
    // Opens the library by its soname; IsOpen() and Problem() say how that went.
    explicit DynamicLibrary(const char* soname) : soname(soname), handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if(!handle)
        {
            const char* why = dlerror();
            problem = std::string(soname) + " could not be loaded (" + (why ? why : "unknown reason") + ")";
        }
    }

    bool IsOpen() const { return handle != nullptr; }
    // Sets target to the library's function of that name; false (and the problem, if it is the first) when the
    // library has none.
    template <typename Function>
    bool Bind(const char* name, Function& target)
    {
        // POSIX guarantees that a data pointer from dlsym converts to a function pointer.
        target = handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
        if(!target && problem.empty())
            problem = std::string(soname) + " has no " + name;
        return target != nullptr;
    }
    const std::string& Problem() const { return problem; }

private:
    const char* soname;
    void* handle;
    std::string problem;
};
