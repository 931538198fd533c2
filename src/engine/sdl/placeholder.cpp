// TEMPORARY
namespace sq { void sdlPlaceholder() {} }
